#pragma once
// Helpers shared by the customer card's source files.

#include "data/Values.h"
#include "ui/RowSelection.h"
#include "ui/Widgets.h"

#include <QString>

namespace Card {

using Ui::named;
using Ui::tahoma;
using Ui::styleGrid;
using Ui::onClick;
using Ui::hiddenButton;
using Ui::hiddenEdit;
using Ui::speedButton;
using Ui::RowSelection;
using Ui::SuspendSelection;

// Money as the card shows it: "#,##0.00", a blank and the lira sign.
QString lira(double amount);

} // namespace Card
