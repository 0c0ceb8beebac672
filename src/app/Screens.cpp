// The hostable child screens of the main window, by form name.

#include "app/UAnaForm.h"
#include "card/UAra.h"
#include "records/UMusteri.h"
#include "notices/UDuyuru.h"
#include "reports/UBakimHatirlatma.h"
#include "work/UIslemTanit.h"

void registerBuiltInScreens()
{
    // The card opens after almost every search: its controls are built ahead.
    registerScreen(QStringLiteral("FrmAra"), [](QWidget *owner) { return new TFrmAra(owner); },
                   {[] { return new TFrmAra(TFrmAra::Unbound{}); },
                    [](QWidget *screen) { static_cast<TFrmAra *>(screen)->bind(); }});
    registerScreen(QStringLiteral("FrmMusteri"), [](QWidget *owner) { return new TFrmMusteri(owner); });
    registerScreen(QStringLiteral("FrmIslemTanit"), [](QWidget *owner) { return new TFrmIslemTanit(owner); });
    registerScreen(QStringLiteral("FrmDuyuru"), [](QWidget *owner) { return new TFrmDuyuru(owner); });
    registerScreen(QStringLiteral("FrmBakimHatirlatma"), [](QWidget *owner) { return new TFrmBakimHatirlatma(owner); });
}
