#pragma once
// Helpers shared by the customer card's source files.

#include "data/Values.h"
#include "ui/RowSelection.h"
#include "ui/Widgets.h"

#include <QString>
#include <optional>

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

// An amount text of the money field ("1.234,505") in kuruş, rounded once,
// half away from zero, to two decimals as the DECIMAL(15,2) columns store it
// (123450.5 -> 123451). Empty when the amount needs more digits than the
// column holds. The text must already be an amount (amountForParameter).
std::optional<qint64> roundedKurus(const QString &text);
// Kuruş as the decimal text bound for a DECIMAL column: 123451 -> "1234.51".
QString kurusText(qint64 kurus);

} // namespace Card
