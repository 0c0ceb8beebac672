/*
 * Defines the three global records and restores each to default-constructed values.
 */
#include "data/Gerekli.h"

TKullaniciBilgi KULLANICIBILGI;
TVersiyon VERSIYON;
TUygulamaIci UYGULAMA_ICI;

void resetGlobalRecords()
{
    KULLANICIBILGI = TKullaniciBilgi();
    VERSIYON = TVersiyon();
    UYGULAMA_ICI = TUygulamaIci();
}
