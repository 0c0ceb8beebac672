#pragma once
// Global records shared by every screen: the signed-in workshop, the version
// published by the service and the in-application state. Each lives for the
// whole run and starts with every integer 0 and every text empty.

#include <QString>

struct TKullaniciBilgi {
    int FIRMAID = 0;
    QString ADI;
    QString FIRMAADI;
    QString TELEFON;
    QString MAIL;
    QString ADRES;
    QString SIFRE;
    int AKTIF = 0;
    int RENK_KULLANILSINMI = 0;
    QString RENK_ODEME;
    QString RENK_MUSTERIGETIRDI;
    QString BASLIK_TEMA;
    QString BASLIK_YASLA;
    int UYARI_SURESI = 0;
    int GIRISID = 0;
    QString PC_NAME;
    QString PC_IP;
};

struct TVersiyon {
    QString V_NO;
    QString V_BOYUT;
    QString V_NOT;
};

struct TUygulamaIci {
    QString T_FORMISMI_S;
    int UYAR_RENK = 0;
    int UYAR_SURE = 0;
    QString UYAR_MESAJ;
    QString T_FORM_ADI;
    QString T_FORM_ACIKLAMA;
    QString T_FORM_EGITIM_LINK;
    int T_FORM_WIDTH = 0;
    QString T_FORM_ALT_ACIKLAMA;
    QString T_ARANANKELIME;
};

extern TKullaniciBilgi KULLANICIBILGI;
extern TVersiyon VERSIYON;
extern TUygulamaIci UYGULAMA_ICI;

// Puts every global record back to its start state (a new run; tests).
void resetGlobalRecords();
