// The vehicle transfer window.

#include "records/UAracDevir.h"

#include "records/RecordsStatements.h"
#include "records/UMusteri.h"

#include "data/Gerekli.h"
#include "data/Ids.h"
#include "data/Transaction.h"
#include "data/UData.h"
#include "data/Values.h"
#include "ui/DataGrid.h"
#include "ui/Dialogs.h"
#include "ui/FieldRules.h"
#include "ui/Frame.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QCommandLinkButton>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

// Registered through setInstance in the constructor.
TFrmAracDevir *FrmAracDevir = nullptr;

using Ui::named;
using Ui::tahoma;
namespace St = RecordsStatements;

namespace {

// Creates a named line edit with a character limit for the vehicle fields.
QLineEdit *edit(QWidget *parent, const char *name, int maxLength)
{
    auto *e = named(new QLineEdit(parent), name);
    e->setMaxLength(maxLength);
    return e;
}

// Takes its argument by value and returns that copy without blanks. Case is kept, so "34ab" and
// "34AB" still differ here.
QString noBlanks(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

} // namespace

// Builds the window, binds the receiving grid to the shared UniBos query and wires the signals. No
// data is loaded here; the list is loaded on the first show.
TFrmAracDevir::TFrmAracDevir(QWidget *owner) : TModalDialog(owner)
{
    setObjectName(QStringLiteral("FrmAracDevir"));
    setInstance(&FrmAracDevir, this);
    setWindowTitle(QStringLiteral("Araç Devir işlemleri"));
    // Dialog border with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(tahoma(16));
    resize(784, 427);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(4);
    // ReceiveVehicle replaces this text with the plate of the vehicle being transferred.
    PanelDuzelt = Ui::plainLabel(this, "PanelDuzelt", QStringLiteral("Araç Devir İşlemi Başlatıldı."));
    PanelDuzelt->setFixedHeight(41);
    PanelDuzelt->setAlignment(Qt::AlignCenter);
    PanelDuzelt->setFont(tahoma(19, true));
    root->addWidget(PanelDuzelt);

    auto *body = new QHBoxLayout;
    root->addLayout(body, 1);

    auto *left = new QVBoxLayout;
    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Ara : "), this));
    E_MusteriAra = named(new QLineEdit(this), "E_MusteriAra");
    search->addWidget(E_MusteriAra, 1);
    BtnMusteriAra = Ui::speedButton(this, "BtnMusteriAra", QStringLiteral("Ara"), QStringLiteral("Ara"));
    search->addWidget(BtnMusteriAra);
    left->addLayout(search);
    GridMusteriler = new TDBGrid(QStringLiteral("GridMusteriler"), this);
    Ui::styleGrid(GridMusteriler, 16);
    left->addWidget(GridMusteriler, 1);
    labelMusteriYok = Ui::plainLabel(this, "labelMusteriYok");
    labelMusteriYok->setAlignment(Qt::AlignCenter);
    labelMusteriYok->setVisible(false);
    left->addWidget(labelMusteriYok, 1);
    for (const QString &note : {QStringLiteral("* Araç Plakası değiştiyse güncel plakayı yazınız."),
                                QStringLiteral("* Devir işlemi yapıldığında önceki kayıtlar pasife alınır. "),
                                QStringLiteral("* Devredeceğiniz müşteriyi Önce \"Müşteri İşlemleri\" ekranından tanıtmanız gerekmektedir.")}) {
        auto *l = new QLabel(note, this);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        QFont f = tahoma(13);
        f.setItalic(true);
        l->setFont(f);
        left->addWidget(l);
    }
    body->addLayout(left, 1);

    auto *rightBox = new QWidget(this);
    rightBox->setFixedWidth(359);
    auto *right = new QVBoxLayout(rightBox);
    right->setContentsMargins(0, 0, 0, 0);
    auto *g = new QGridLayout;
    // Only the plate and the note stay editable. The transfer copies make, model and year from the
    // stored row, not from these fields.
    E_AracPlaka = edit(rightBox, "E_AracPlaka", 10);
    E_AracPlaka->setPlaceholderText(QStringLiteral("Araç Plakası"));
    setCharCaseUpper(E_AracPlaka);
    E_AracYil = edit(rightBox, "E_AracYil", 4);
    E_AracYil->setAlignment(Qt::AlignCenter);
    E_AracYil->setEnabled(false);
    ComboAracMarka = named(new QComboBox(rightBox), "ComboAracMarka");
    ComboAracMarka->setEditable(true);
    ComboAracMarka->setEnabled(false);
    E_AracModel = edit(rightBox, "E_AracModel", 50);
    E_AracModel->setEnabled(false);
    E_AracSaseNo = edit(rightBox, "E_AracSaseNo", 50);
    E_AracSaseNo->setEnabled(false);
    E_AracNot = edit(rightBox, "E_AracNot", 50);
    // Holds the vehicle number as text; BtnAracDevirETClick turns it back into a parameter.
    E_AracID = Ui::hiddenEdit(rightBox, "E_AracID");
    const std::pair<QString, QWidget *> rows[] = {
        {QStringLiteral("* Plaka :"), E_AracPlaka}, {QStringLiteral("* Yıl :"), E_AracYil},
        {QStringLiteral("Marka : "), ComboAracMarka}, {QStringLiteral("Model :"), E_AracModel},
        {QStringLiteral("Şase No :"), E_AracSaseNo}, {QStringLiteral("Not :"), E_AracNot}};
    int r = 0;
    for (const auto &[text, w] : rows) {
        auto *l = new QLabel(text, rightBox);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, r, 0);
        g->addWidget(w, r++, 1);
    }
    right->addLayout(g);
    LblDurum = named(new QLabel(rightBox), "LblDurum");
    LblDurum->setTextFormat(Qt::RichText);
    LblDurum->setWordWrap(true);
    LblDurum->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(LblDurum, 1);
    BtnAracDevirET = named(new QCommandLinkButton(QStringLiteral("Devret"),
                                                  QStringLiteral("Araç Plakası değiştiyse güncel plakayı yazınız. Devredecek müşteriyi kontrol ediniz."),
                                                  rightBox),
                           "BtnAracDevirET");
    BtnAracDevirET->setToolTip(QStringLiteral("Araç Devret"));
    BtnAracDevirET->setAutoDefault(false);
    right->addWidget(BtnAracDevirET);
    body->addWidget(rightBox);

    // Invisible buttons whose clicks run the list load and the status refresh.
    MusteriGetir = Ui::hiddenButton(this, "MusteriGetir");
    BtnDurum = Ui::hiddenButton(this, "BtnDurum");

    // One query object both feeds the grid and supplies the picked receiver, so its current record
    // is the selection.
    TUniQuery *bos = FrmData->UniBos;
    GridMusteriler->setQuery(bos);
    connect(MusteriGetir, &QPushButton::clicked, this, &TFrmAracDevir::MusteriGetirClick);
    connect(BtnDurum, &QPushButton::clicked, this, &TFrmAracDevir::BtnDurumClick);
    connect(GridMusteriler, &TDBGrid::CellClick, this, [this](int row, int col) { GridMusterilerCellClick(row, col); });
    // Arrow keys move the receiving customer too; the status follows.
    connect(GridMusteriler->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, bos](const QModelIndex &cur) {
        // Skipped when the query already stands on that row, e.g. after a cell click has set it,
        // and for rows at or past the record count.
        if (cur.isValid() && cur.row() < bos->RecordCount() && cur.row() != bos->RecNo()) {
            bos->SetRecNo(cur.row());
            BtnDurumClick();
        }
    });
    connect(E_AracPlaka, &QLineEdit::textChanged, this, &TFrmAracDevir::E_AracPlakaChange);
    connect(BtnAracDevirET, &QPushButton::clicked, this, &TFrmAracDevir::BtnAracDevirETClick);
    // Enter in the search field reloads the list with the typed text.
    hookKeyPress(E_MusteriAra, [this](QWidget *s, QChar &k) { E_MusteriAraKeyPress(s, k); });
    // The search button has no action: Enter in the search field searches.

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFrmAracDevir::~TFrmAracDevir() = default;

// Must run before the first show. The list load excludes m_source.musteriId, and both the status
// text and the transfer read m_source.
void TFrmAracDevir::ReceiveVehicle(const Source &s)
{
    m_source = s;
    E_AracPlaka->setText(s.plaka);
    ComboAracMarka->setEditText(s.marka);
    E_AracModel->setText(s.model);
    E_AracYil->setText(s.yil);
    E_AracNot->setText(s.aracNot);
    E_AracID->setText(s.aracId);
    E_AracSaseNo->setText(s.saseNo);
    PanelDuzelt->setText(s.plaka + QStringLiteral(" Plakalı Aracın Devir İşlemi Başlatıldı."));
}

void TFrmAracDevir::showEvent(QShowEvent *e)
{
    // FormActivate runs on every show but loads only once.
    TModalDialog::showEvent(e);
    FormActivate();
}

void TFrmAracDevir::FormActivate()
{
    // The receiving list is loaded when the window is first shown, never
    // again on activation (after a question box or another program): the
    // pick of the user stays.
    if (m_loaded)
        return;
    // The flag is set before the load, so the BtnDurumClick inside MusteriGetirClick already
    // treats UniBos as this window's list.
    m_loaded = true;
    MusteriGetirClick();
}

void TFrmAracDevir::MusteriGetirClick()
{
    TUniQuery *q = FrmData->UniBos;
    // The query is closed before its text is replaced.
    q->Close();
    St::receivers(q, KULLANICIBILGI.FIRMAID, E_MusteriAra->text(), m_source.musteriId);
    q->Open();
    // An empty result hides the grid and names the searched text, e.g. "Ali Müşteri Bulunamadı.";
    // with an empty search the line starts with a blank.
    if (q->RecordCount() == 0) {
        GridMusteriler->setVisible(false);
        labelMusteriYok->setVisible(true);
        labelMusteriYok->setText(E_MusteriAra->text() + QStringLiteral(" Müşteri Bulunamadı."));
    } else {
        labelMusteriYok->setVisible(false);
        GridMusteriler->setVisible(true);
        // Positions 1 and 3 are T_ADI and T_TEL in the column order of receivers; 0 is T_MUSTERIID
        // and 2 is T_AKTIF.
        static const GridLayout layout{0, 0, 0, {
            {.pos = 1, .title = QStringLiteral("Müşteri Adı"), .sized = false},
            {.pos = 3, .title = QStringLiteral("Tel"), .sized = false},
        }};
        ApplyGridLayout(GridMusteriler, layout);
        GridMusteriler->SetColumnWidth(1, 260);
        GridMusteriler->SetColumnWidth(3, 150);
        // The first row is selected after each load.
        GridMusteriler->selectRow(0);
    }
    // The status is refreshed on both paths, so an empty list shows the line asking for a pick.
    BtnDurumClick();
}

void TFrmAracDevir::E_MusteriAraKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter)
        MusteriGetirClick();
}

// An out-of-range row such as -1 leaves the current record as it is; the status is refreshed in
// every case.
void TFrmAracDevir::GridMusterilerCellClick(int row, int)
{
    TUniQuery *q = FrmData->UniBos;
    if (row >= 0 && row < q->RecordCount())
        q->SetRecNo(row);
    BtnDurumClick();
}

void TFrmAracDevir::E_AracPlakaChange()
{
    // Clearing the plate leaves the last status text in place; the transfer button refuses an
    // empty plate.
    if (!E_AracPlaka->text().isEmpty())
        BtnDurumClick();
}

void TFrmAracDevir::BtnDurumClick()
{
    // Names and plates are shown as text inside the markup.
    auto esc = [](const QString &s) { return s.toHtmlEscaped(); };
    // The text is built from the source vehicle and customer, the current UniBos record and the
    // typed plate.
    QString html = QStringLiteral("<br></b><br>Araç Plakası            : <b>") + esc(m_source.plaka)
                   + QStringLiteral("</b><br>Devreden Müşteri : <b>") + esc(m_source.musteriAdi) + QStringLiteral("</b>");
    // The shared query holds the receiving list only once this window has
    // loaded it; before that it may hold another screen's rows.
    TUniQuery *q = FrmData->UniBos;
    if (m_loaded && q->Active() && q->RecordCount() > 0)
        html += QStringLiteral("<br>Devredilecek Müşteri : <b>") + esc(q->FieldByName(QStringLiteral("T_ADI")).AsString())
                + QStringLiteral("</b>");
    else
        html += QStringLiteral("<br>Devredilecek Müşteri : <b>Sol Listeden Müşteri Seçiniz.</b>");
    // The new-plate line appears only when the plates differ after blanks are removed: source "34
    // AB 123" and typed "34AB123" add none.
    if (noBlanks(m_source.plaka) != noBlanks(E_AracPlaka->text()))
        html += QStringLiteral("<br>Yeni Araç Plakası         : <b> ") + esc(E_AracPlaka->text()) + QStringLiteral("</b>");
    LblDurum->setText(html);
}

void TFrmAracDevir::BtnAracDevirETClick()
{
    // Checks run in order, the plate first, then a loaded non-empty receiving list. Each failure
    // warns and stops before any question is asked.
    if (E_AracPlaka->text().isEmpty()) {
        ShowWarning(QStringLiteral("Araç Plakası Boş Olamaz"), 1);
        E_AracPlaka->setFocus();
        return;
    }
    TUniQuery *bos = FrmData->UniBos;
    if (!m_loaded || !bos->Active() || bos->RecordCount() == 0) {
        ShowWarning(QStringLiteral("Devredilecek Müşteriyi Seçiniz."), 1);
        return;
    }
    // The receiver is the row picked when the question is asked.
    St::Transfer t;
    t.firmaId = KULLANICIBILGI.FIRMAID;
    t.giverId = m_source.musteriId;
    t.receiverId = bos->FieldByName(QStringLiteral("T_MUSTERIID")).AsInteger();
    t.aracId = idParam(E_AracID->text());
    t.plaka = E_AracPlaka->text();
    t.not_ = E_AracNot->text();
    // The chassis number comes from the disabled field, i.e. the value ReceiveVehicle set.
    t.saseNo = E_AracSaseNo->text();
    const Dialogs::Answer devammi = Dialogs::Question(
        QStringLiteral("Devredilsin mi?."), QStringLiteral(" Gerekli devir işlemi yapılcaktır. Devam Etmek İstiyor musunuz?"));
    // Any answer but Yes ends here without writing.
    if (devammi != Dialogs::Answer::Yes)
        return;
    // The transfer runs on UniGonder, not UniBos, so the receiving list and its current record
    // stay open.
    TUniQuery *q = FrmData->UniGonder;
    // Copy and retirement together or not at all, in one request; a copy
    // that took the number another copy of the program took meanwhile runs
    // again.
    St::transfer(q, t);
    bool done = false;
    // done keeps the result of the last run of the block; execAtomic is false when the copy and
    // the retirement were not applied.
    retryOnConflict([&] { done = execAtomic(q); });
    if (!done) {
        ShowWarning(QStringLiteral("Araç Devir İşlemi Yapılamadı. Araç bu müşteride aktif değil; listeyi yenileyip tekrar deneyiniz."), 1);
        return;
    }
    ShowWarning(QStringLiteral("Araç Devir İşlemi Başarılı..."), 0);
    // The customer screen, when it exists, reloads its vehicle list, in which the source row now
    // has status 0.
    if (FrmMusteri)
        FrmMusteri->BtnAracGetirClick();
    // The dialog closes only after success; every failure path returns with the window still open.
    accept();
}
