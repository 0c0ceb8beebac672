#pragma once
// Shared helpers of the customer-card tests: a signed-in workshop with the
// service-wide code lists, the card opened as the quick search opens it, and
// clicks on grid cells.

#include "support/TestSupport.h"

#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "card/UAra.h"
#include "data/UData.h"
#include "ui/DataGrid.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace CardTest {

// Workshop 1 (usta@servis.com / pw) with the published version and the code
// lists the card reads: makes 7 Fiat and 8 Ford, payment types 1 Nakit,
// 2 Kredi Kartı, 3 Evrak. A second workshop (2) owns rows with the same
// numbers, which must never show.
inline void baseData()
{
    addWorkshop(1, QStringLiteral("usta@servis.com"), QStringLiteral("pw"));
    addWorkshop(2, QStringLiteral("diger@servis.com"), QStringLiteral("pw"));
    TestDb::exec(QStringLiteral(
        "INSERT INTO AT_OPTIONS (T_VERSIYON,T_VERSIYON_BOYUT,T_VERSIYON_NOT,T_AKTIF) VALUES ('V07-22.07.08','1 MB','',1);\n"
        "INSERT INTO AT_GENELKOD (T_FIRMAID,T_EKRAN,T_KOD,T_KODADI) VALUES "
        "(-7,'ARACMARKA',7,'Fiat'),(-7,'ARACMARKA',8,'Ford'),"
        "(-7,'ODEMETURU',1,'Nakit'),(-7,'ODEMETURU',2,'Kredi Kartı'),(-7,'ODEMETURU',3,'Evrak'),"
        "(-7,'GARANTISURETUR',1,'Yıl'),(-7,'GARANTISURETUR',2,'Ay'),(-7,'GARANTISURETUR',3,'Gün');\n"));
}

inline void signIn(MainWindowFixture &f)
{
    f.signIn(QStringLiteral("usta@servis.com"), QStringLiteral("pw"));
    ZT_REQUIRE_COMPARE(KULLANICIBILGI.FIRMAID, 1);
}

// Opens the card of a customer the way the quick search does.
inline TFrmAra *openCard(MainWindowFixture &f, int musteriId, const QString &name, const QString &plate)
{
    UYGULAMA_ICI.T_ARANANKELIME = plate;
    f.w->ShowChildScreen(QStringLiteral("FrmAra"));
    TFrmAra *card = FrmAra;
    ZT_REQUIRE(card);
    card->ReceiveCustomer(name, musteriId);
    card->BtnAracGosterClick();
    return card;
}

// A left click on a visible cell, through the real mouse events.
inline void clickCell(TDBGrid *grid, int row, int col)
{
    const QModelIndex idx = grid->model()->index(row, col);
    grid->scrollTo(idx);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(idx).center());
}

// The rows of a grid as drawn, restricted to the given columns.
inline QStringList column(TDBGrid *grid, int col)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->CellText(r, col);
    return out;
}

inline QString warning(MainWindowFixture &f) { return f.w->LblUyari->text(); }

} // namespace CardTest
