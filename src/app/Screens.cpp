// The hostable child screens of the main window, by form name.

#include "app/UAnaForm.h"
#include "card/UAra.h"

void registerBuiltInScreens()
{
    registerScreen(QStringLiteral("FrmAra"), [](QWidget *owner) { return new TFrmAra(owner); });
}
