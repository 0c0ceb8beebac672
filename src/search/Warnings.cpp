// Warning line, screen help lookup and the announcements button of the main window.

#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "data/UData.h"
#include "ui/Skin.h"

#include <QLabel>

// Copies the stored warning text into the warning line. Colour 0 gives the SLIDER_ON skin and 1
// gives SLIDER_OFF. Any other value leaves the label's current skin as it is.
void TFrmAnaForm::BtnUyarClick()
{
    LblUyari->setText(UYGULAMA_ICI.UYAR_MESAJ);
    if (UYGULAMA_ICI.UYAR_RENK == 0)
        setSkin(LblUyari, QStringLiteral("SLIDER_ON"));
    else if (UYGULAMA_ICI.UYAR_RENK == 1)
        setSkin(LblUyari, QStringLiteral("SLIDER_OFF"));
    UYGULAMA_ICI.UYAR_SURE = 1;
}

// Looks up the active AT_FORMLAR row whose T_FORMKOD equals the current screen name and copies its
// help fields into UYGULAMA_ICI. When no row matches, the name, description and link are emptied
// and the width becomes 0, so nothing from the previous screen remains.
void TFrmAnaForm::BtnFormAciklamaClick()
{
    TUniQuery *q = FrmData->UniBosta;
    q->Clear();
    q->Add(QStringLiteral("SELECT"));
    q->Add(QStringLiteral("F.T_FORMADI,F.T_ACIKLAMA,F.T_EGITIMLINK,F.T_WIDTH,F.T_ALT_ACIKLAMA"));
    q->Add(QStringLiteral("FROM AT_FORMLAR F"));
    q->Add(QStringLiteral("WHERE F.T_FORMKOD = :FORMKOD"));
    q->Add(QStringLiteral("AND F.T_AKTIF = 1"));
    q->ParamByName(QStringLiteral("FORMKOD"), UYGULAMA_ICI.T_FORMISMI_S);
    q->Open();
    if (q->RecordCount() == 0) {
        UYGULAMA_ICI.T_FORM_ADI.clear();
        UYGULAMA_ICI.T_FORM_ACIKLAMA.clear();
        UYGULAMA_ICI.T_FORM_EGITIM_LINK.clear();
        UYGULAMA_ICI.T_FORM_WIDTH = 0;
        return;
    }
    // When more than one active row has the code, the first row returned is used.
    q->First();
    UYGULAMA_ICI.T_FORM_ADI = q->FieldByName("T_FORMADI").AsString();
    UYGULAMA_ICI.T_FORM_ACIKLAMA = q->FieldByName("T_ACIKLAMA").AsString();
    UYGULAMA_ICI.T_FORM_EGITIM_LINK = q->FieldByName("T_EGITIMLINK").AsString();
    UYGULAMA_ICI.T_FORM_WIDTH = q->FieldByName("T_WIDTH").AsInteger();
    UYGULAMA_ICI.T_FORM_ALT_ACIKLAMA = q->FieldByName("T_ALT_ACIKLAMA").AsString();
}

void TFrmAnaForm::BtnDuyuruClick()
{
    ShowChildScreen(QStringLiteral("FrmDuyuru"), this);
}
