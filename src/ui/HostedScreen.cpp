/*
 * The title look comes first, then the help lookup fills UYGULAMA_ICI, which the panel then reads.
 */
#include "ui/HostedScreen.h"

#include "data/Gerekli.h"
#include "ui/Frame.h"
#include "ui/PanelBaslik.h"

void THostedScreen::createTitle(TPanelBaslik *panel, QWidget *closeButton)
{
    panel->ApplyTitleLook(closeButton, KULLANICIBILGI.BASLIK_TEMA, Frame::yasla());
    Frame::lookupHelp();
    panel->FillFromHelp();
}
