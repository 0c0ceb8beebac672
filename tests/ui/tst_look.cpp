#include "app/Application.h"
// The program's look and language: Qt's standard dialogs and edit menus in
// Turkish, the fallback when the translations are missing, and the Tahoma
// face the grids' columns are computed for (every money column draws
// "9.999,99" whole at the designed window size).

#include "card/CardFixture.h"

#include "ui/Look.h"
#include "ui/Slider.h"
#include "ui/Widgets.h"
#include "work/UIslemTanit.h"
#include "work/UYapilanIslemler.h"

#include <QAction>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <memory>

using namespace CardTest;

namespace {

// Texts of a menu's actions without the accelerator marks and shortcuts.
QStringList actionTexts(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        QString t = a->text().section(QLatin1Char('\t'), 0, 0);
        t.remove(QLatin1Char('&'));
        out << t;
    }
    return out;
}

// Answers the next real message box with the button whose text is `press`,
// keeping the texts of its buttons.
struct BoxReader : QObject {
    QStringList texts;
    QString press;
    int shown = 0;
    void arm()
    {
        QTimer::singleShot(0, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            saveShot(box, QStringLiteral("box-%1").arg(++shown).toLatin1().constData());
            QAbstractButton *chosen = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                QString t = b->text();
                t.remove(QLatin1Char('&'));
                texts << t;
                if (t == press)
                    chosen = b;
            }
            if (chosen)
                chosen->click();
            else
                box->reject();
        });
    }
};

// Whole when the text and the delegate's margins fit the column.
int needed(const TDBGrid *grid, const QString &text)
{
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return QFontMetrics(grid->font()).horizontalAdvance(text) + 2 * margin + (grid->showGrid() ? 1 : 0);
}

// The widest amount of the form 9.999...,99 the column draws whole.
QString widestAmount(const TDBGrid *grid, int col)
{
    QString widest;
    QString whole = QStringLiteral("9");
    for (int digits = 1; digits <= 13; ++digits) {
        QString grouped = whole;
        for (int i = grouped.size() - 3; i > 0; i -= 3)
            grouped.insert(i, QLatin1Char('.'));
        const QString text = grouped + QStringLiteral(",99");
        if (needed(grid, text) > grid->columnWidth(col))
            break;
        widest = text;
        whole += QLatin1Char('9');
    }
    return widest;
}

void checkMoneyColumn(const QString &where, const TDBGrid *grid, int col)
{
    const QString amount = QStringLiteral("9.999,99");
    QVERIFY2(!grid->isColumnHidden(col), qPrintable(where));
    QVERIFY2(needed(grid, amount) <= grid->columnWidth(col),
             qPrintable(QStringLiteral("%1: \"9.999,99\" needs %2 px, the column is %3 px")
                            .arg(where).arg(needed(grid, amount)).arg(grid->columnWidth(col))));
    qInfo("%s: column %d px, widest whole amount %s", qPrintable(where), grid->columnWidth(col),
          qPrintable(widestAmount(grid, col)));
}

} // namespace

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestDb::init(); }
    void init()
    {
        TestDb::reset();
        Seams::reset();
    }

    // The real boxes of the dialog service, answered by their Turkish
    // buttons; the answer reaches the caller.
    void dialogButtonsInTurkish()
    {
        Dialogs::setAnswerer(nullptr);
        BoxReader reader;
        reader.press = QStringLiteral("Hayır");
        reader.arm();
        QCOMPARE(Dialogs::Question(QStringLiteral("Soru"), QStringLiteral("Silinsin mi?")), Dialogs::Answer::No);
        QCOMPARE(reader.texts, (QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}));

        reader.texts.clear();
        reader.press = QStringLiteral("Evet");
        reader.arm();
        QCOMPARE(Dialogs::Question(QStringLiteral("Soru"), QStringLiteral("Silinsin mi?")), Dialogs::Answer::Yes);

        reader.texts.clear();
        reader.press = QStringLiteral("Tamam");
        reader.arm();
        Dialogs::Error(QStringLiteral("Bağlantı koptu."));
        QCOMPARE(reader.texts, QStringList{QStringLiteral("Tamam")});

        reader.texts.clear();
        reader.arm();
        Dialogs::Information(QStringLiteral("Bilgi"), QStringLiteral("Kaydedildi."));
        QCOMPARE(reader.texts, QStringList{QStringLiteral("Tamam")});
        Seams::reset();
    }

    // The right-click menu of an edit field.
    void editMenuInTurkish()
    {
        QLineEdit edit;
        edit.setText(QStringLiteral("metin"));
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        const QStringList texts = actionTexts(menu.get());
        for (const char *t : {"Geri al", "Yinele", "Kes", "Kopyala", "Yapıştır", "Sil", "Tümünü Seç"})
            QVERIFY2(texts.contains(QString::fromUtf8(t)), qPrintable(texts.join(QLatin1String(" / "))));
    }

    // Without the translations file the program goes on in Qt's English and
    // says so once.
    void missingTranslationsFallBack()
    {
        QTemporaryDir empty;
        QVERIFY(!Look::installTranslations(qApp, empty.path()));
        // What is installed already stays.
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QVERIFY(actionTexts(menu.get()).contains(QStringLiteral("Kopyala")));
        // No fonts in a folder: no failure, the answer says whether Tahoma is there.
        QCOMPARE(Look::registerTahoma(empty.path()), QFontDatabase::hasFamily(QStringLiteral("Tahoma")));
    }

    // The dotted capital I of the Tahoma files is redrawn as the capital I
    // with a dot above: same width as I, taller, and the dot centred.
    void dottedCapitalI()
    {
        QFile file(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        QVERIFY2(file.open(QIODevice::ReadOnly), "fonts-wine is installed by the setup script");
        const QByteArray original = file.readAll();
        const QByteArray mended = Look::mendDottedCapitalI(original);
        QCOMPARE(mended.size(), original.size());
        auto bounds = [](const QByteArray &font, const QString &text) {
            QRawFont raw(font, 200);
            const QList<quint32> g = raw.glyphIndexesForString(text);
            return g.size() == 1 ? raw.pathForGlyph(g.first()).boundingRect() : QRectF();
        };
        const QRectF capital = bounds(mended, QStringLiteral("I"));
        const QRectF before = bounds(original, QString(QChar(0x130)));
        const QRectF after = bounds(mended, QString(QChar(0x130)));
        QVERIFY(!capital.isEmpty() && !after.isEmpty());
        QVERIFY2(before.width() < capital.width() * 0.6, "the file's own glyph is a bare stem");
        QCOMPARE(after.left(), capital.left());
        QCOMPARE(after.right(), capital.right());
        QCOMPARE(after.bottom(), capital.bottom());
        QVERIFY(after.top() < capital.top() - 20);
        QCOMPARE(after.top(), before.top());
        // Nothing else moved, and a second pass or other bytes change nothing.
        QCOMPARE(bounds(mended, QStringLiteral("Ş")), bounds(original, QStringLiteral("Ş")));
        QCOMPARE(Look::mendDottedCapitalI(mended), mended);
        QCOMPARE(Look::mendDottedCapitalI(QByteArrayLiteral("no font")), QByteArrayLiteral("no font"));

        // The line holds the accents of capitals: with the file's own metrics
        // the dot of İ and the dots of Ö stand above the ascent.
        const QByteArray tahoma = Look::mendTahoma(original);
        for (const char *letter : {"İ", "Ö", "Ü"}) {
            const QString text = QString::fromUtf8(letter);
            QVERIFY(-bounds(original, text).top() > QRawFont(original, 200).ascent());
            QVERIFY2(-bounds(tahoma, text).top() <= QRawFont(tahoma, 200).ascent(), letter);
        }
        QCOMPARE(Look::useWindowsLineMetrics(tahoma), tahoma);
    }

    // Bold Tahoma text is drawn with bold strokes on the bold face's widths
    // (the bold file alone has regular strokes).
    void boldIsBold()
    {
        QVERIFY(QFontDatabase::hasFamily(QStringLiteral("Tahoma")));
        const QString text = QStringLiteral("Hesap Hareketleri \"Araçlar\"");
        auto ink = [&](const QFont &font) {
            QImage img(600, 60, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.setFont(font);
            p.drawText(5, 40, text);
            p.end();
            int dark = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    dark += qGray(img.pixel(x, y)) < 128;
            return dark;
        };
        const QFont regular = Ui::tahoma(19), bold = Ui::tahoma(19, true);
        QVERIFY2(ink(bold) > ink(regular) * 13 / 10, qPrintable(QStringLiteral("%1 / %2").arg(ink(bold)).arg(ink(regular))));
        QVERIFY(QFontMetrics(bold).horizontalAdvance(text) > QFontMetrics(regular).horizontalAdvance(text) * 105 / 100);
        QCOMPARE(QFontInfo(bold).family(), QStringLiteral("Tahoma"));
    }

    // The slider's rules: a click anywhere and Space toggle it, Tab reaches
    // it, and its change signal comes with every user change and every
    // setChecked of the program, also to the state it already has.
    void sliderRules()
    {
        QWidget form;
        auto *before = new QLineEdit(&form);
        auto *slider = new TSlider(&form);
        slider->setObjectName(QStringLiteral("S"));
        before->move(0, 0);
        slider->move(0, 40);
        form.resize(200, 100);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        int changes = 0;
        QList<bool> states;
        connect(slider, &TSlider::SliderChange, slider, [&] {
            ++changes;
            states << slider->isChecked();
        });
        QVERIFY(!slider->isChecked());

        // Clicks on the left end, the middle and the right end.
        for (const int x : {2, slider->width() / 2, slider->width() - 3})
            QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, slider->height() / 2));
        QCOMPARE(states, (QList<bool>{true, false, true}));

        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(slider));
        QTest::keyClick(slider, Qt::Key_Space);
        QCOMPARE(slider->isChecked(), false);
        QCOMPARE(changes, 4);

        // Set by the program: once per call, the same state included.
        slider->setChecked(false);
        slider->setChecked(true);
        slider->setChecked(true);
        QCOMPARE(states.mid(4), (QList<bool>{false, true, true}));

        // Disabled: no change by the user.
        slider->setEnabled(false);
        QTest::mouseClick(slider, Qt::LeftButton);
        QCOMPARE(slider->isChecked(), true);
        QCOMPARE(changes, 7);
    }

    // At the designed window size every money column draws "9.999,99"
    // whole in the grids' font, which is Tahoma.
    void amountsDrawnWhole()
    {
        baseData();
        TestDb::exec(QStringLiteral(
            "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI) VALUES (1,10,'Ahmet Yılmaz');\n"
            "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_MARKA,T_MODEL,T_YIL,T_AKTIF) VALUES "
            "(1,10,101,'34ABC01',7,'Egea',2019,1);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM) VALUES "
            "(1,10,101,1,1,'2026-01-15',52500);\n"
            "INSERT INTO AT_KART (T_FIRMAID,T_KARTID,T_KARTADI,T_KARTACIKLAMA,T_TUTAR,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_SIKKULLANILAN,T_AKTIF) VALUES "
            "(1,1,'Yağ Değişimi','',9999.99,1,6,2,1,1),(1,2,'Balata','Ön takım',450.00,0,0,0,0,1);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR,T_AKTIF) VALUES "
            "(1,10,101,1,1,1,1,1,9999.99,9999.99,1);\n"
            "INSERT INTO AT_MUSTERI_HESAP (T_HESAPID,T_FIRMAID,T_MUSTERIID,T_TARIH,T_TUTAR,T_ODEMETURU,T_ACIKLAMA,T_AKTIF) VALUES "
            "(1,1,10,'2026-01-16',9999.99,1,'',1);\n"));
        MainWindowFixture f;
        signIn(f);
        QCOMPARE(f.w->size(), QSize(1048, 555));

        QTest::mouseClick(f.w->Btn_T_Islem, Qt::LeftButton);
        QCoreApplication::processEvents();
        TFrmIslemTanit *catalogue = FrmIslemTanit;
        QVERIFY(catalogue);
        QCOMPARE(QFontInfo(catalogue->Grid_IslemListesi->font()).family(), QStringLiteral("Tahoma"));
        QCOMPARE(catalogue->Grid_IslemListesi->CellText(0, 4), QStringLiteral("9.999,99"));
        checkMoneyColumn(QStringLiteral("catalogue Tutar"), catalogue->Grid_IslemListesi, 4);
        if (!qEnvironmentVariableIsEmpty("ZT_SHOTS")) {
            // The entry with a warranty in the form: the slider on.
            catalogue->Grid_IslemListesi->SelectRow(0);
            catalogue->P_Düzelt->trigger();
            saveShot(f.w, "catalogue");
        }

        TFrmAra *card = openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("34ABC01"));
        QCoreApplication::processEvents();
        QCOMPARE(QFontInfo(card->GridYapilanIslemler->font()).family(), QStringLiteral("Tahoma"));
        checkMoneyColumn(QStringLiteral("card operations B.Fiyat"), card->GridYapilanIslemler, 3);
        checkMoneyColumn(QStringLiteral("card operations Tutar"), card->GridYapilanIslemler, 4);

        saveShot(f.w, "card-operations");

        // The performed-operations window, opened by the pencil.
        bool seen = false;
        QObject call;
        QTimer::singleShot(0, &call, [&] {
            TFrmYapilanIslemler *w = FrmYapilanIslemler;
            if (!w)
                return;
            seen = true;
            QTest::qWaitForWindowExposed(w);
            QCOMPARE(QFontInfo(w->GridIslemSecili->font()).family(), QStringLiteral("Tahoma"));
            checkMoneyColumn(QStringLiteral("operations window B.Fiyat"), w->GridIslemSecili, 3);
            checkMoneyColumn(QStringLiteral("operations window Tutar"), w->GridIslemSecili, 4);
            saveShot(w, "operations-window");
            w->reject();
        });
        QTest::mouseClick(card->BtnIslemEkle, Qt::LeftButton);
        QVERIFY(seen);

        QTest::mouseClick(card->BtnHesapGoster, Qt::LeftButton);
        QTest::mouseClick(card->BtnHesapHareketleri, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(card->GridHesapHareketleri->CellText(0, 3).isEmpty(), false);
        checkMoneyColumn(QStringLiteral("card account Tutar"), card->GridHesapHareketleri, 3);
        saveShot(f.w, "card-account");
    }
};

ZERKON_TEST_MAIN(TestLook)
#include "tst_look.moc"
