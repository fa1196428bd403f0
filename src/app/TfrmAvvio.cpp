/*
 * The launcher window is a fixed 1016 by 713 design in a vertical layout: a gradient title band,
 * an amber strip, a centred stage with three tiles and a command bar. Every picture is a
 * ClickLabel whose clicked signal goes to one slot, and HoverPicture swaps its pixmap on mouse
 * enter and leave. A tile click shows the matching global application window maximised and hides
 * the launcher. The command pictures open help, a modal splash, the web site or the modal backup
 * window, or go to leave, which the close box also reaches and which may offer a backup before
 * Termination::quit.
 */
#include "app/TfrmAvvio.h"

#include "app/AppArt.h"
#include "app/Maker.h"
#include "app/Termination.h"
#include "app/TfrmSplash.h"
#include "archive/StorageError.h"
#include "backup/BackupError.h"
#include "backup/BackupSettings.h"
#include "backup/ShopFiles.h"
#include "backup/TfrmCopiaSicurezza.h"
#include "clients/TfrmClienti.h"
#include "fleet/TfrmAutoparco.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/ModalRunner.h"
#include "platform/OpenURL.h"
#include "platform/ProgramFolder.h"
#include "ui/ClickLabel.h"
#include "ui/HelpPages.h"
#include "workorders/TfrmInterventi.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <optional>

// Null until Startup::createWindows builds the window.
TfrmAvvio* frmAvvio = nullptr;

namespace {

// Swaps a picture for its lighter form while the mouse is over it.
class HoverPicture : public QObject {
public:
    // Parented to the label, so it is destroyed with it; callers can drop the pointer. The normal
    // picture shows at once.
    HoverPicture(QLabel* label, QPixmap normal, QPixmap hover)
        : QObject(label)
        , m_label(label)
        , m_normal(std::move(normal))
        , m_hover(std::move(hover)) {
        label->setPixmap(m_normal);
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter)
            m_label->setPixmap(m_hover);
        else if (event->type() == QEvent::Leave)
            m_label->setPixmap(m_normal);
        // The base call returns false, so the label still receives Enter and Leave itself.
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* m_label;
    QPixmap m_normal;
    QPixmap m_hover;
};

// The selector "QFrame#" plus the object name, for example "QFrame#shpPiede { ... }", confines the
// style to this frame, so labels placed inside it do not inherit the gradient or border.
QFrame* shape(QWidget* parent, const char* name, const QRect& geometry, const QString& style) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    frame->setStyleSheet(QString(QStringLiteral("QFrame#") + QString::fromLatin1(name) +
                                 QStringLiteral(" { ") + style + QStringLiteral(" }")));
    return frame;
}

// No pixmap is set here; callers set it directly or through HoverPicture.
ClickLabel* picture(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

TfrmAvvio::TfrmAvvio(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Torvale"));
    setMinimumSize(1016, 713);
    resize(1016, 713);
    setWindowState(Qt::WindowMaximized);

    // The design is 1016 by 713: title band, tiles, command band. On a larger screen the bands run
    // the full width and the content stays centred.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    const QString band = QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1F5FA8, "
                                        "stop:1 #0B2E5C);");
    // An empty geometry is given because the vertical layout positions the band.
    shpTestata = shape(this, "shpTestata", QRect(), band);
    shpTestata->setFixedHeight(120);
    auto* titleRow = new QHBoxLayout(shpTestata);
    // 10 above, the 100-high title, 10 below: exactly the 120 of the band.
    titleRow->setContentsMargins(0, 10, 0, 10);
    imgTitolo = new QLabel(shpTestata);
    imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
    imgTitolo->setFixedSize(944, 100);
    imgTitolo->setPixmap(AppArt::launcherTitle(944, 100));
    titleRow->addStretch();
    titleRow->addWidget(imgTitolo);
    titleRow->addStretch();
    layout->addWidget(shpTestata);
    shpStriscia = shape(this, "shpStriscia", QRect(), QStringLiteral("background: #F29E1F;"));
    shpStriscia->setFixedHeight(5);
    layout->addWidget(shpStriscia);

    panStage = new QWidget(this);
    panStage->setObjectName(QStringLiteral("panStage"));
    // 120 + 5 + 508 + 80 = 713, the minimum height, so the stretches above and below are zero at
    // that size and only centre the stage on taller screens.
    panStage->setFixedSize(1016, 508);
    layout->addStretch();
    layout->addWidget(panStage, 0, Qt::AlignHCenter);
    layout->addStretch();

    const QString card =
        QStringLiteral("background: #FFFFFF; border: 1px solid #C3CEDB; border-radius: 12px;");
    // Left edges of the photos, 319 apart. Each card starts 10 to the left and is 318 wide, so the
    // cards sit at 30, 349 and 668 and leave 30 free on both sides of the 1016 stage.
    const int tileX[] = {40, 359, 678};
    // Cards run from y 19 to 489, framing the photo at 29 and the button ending at 476, and
    // leaving 19 below them in the 508-high stage.
    shpApp01 = shape(panStage, "shpApp01", QRect(tileX[0] - 10, 19, 318, 470), card);
    shpApp02 = shape(panStage, "shpApp02", QRect(tileX[1] - 10, 19, 318, 470), card);
    shpApp03 = shape(panStage, "shpApp03", QRect(tileX[2] - 10, 19, 318, 470), card);

    imgApp01 = picture(panStage, "imgApp01", QRect(tileX[0], 29, 298, 388));
    imgApp02 = picture(panStage, "imgApp02", QRect(tileX[1], 29, 298, 388));
    imgApp03 = picture(panStage, "imgApp03", QRect(tileX[2], 29, 298, 388));
    imgApp01->setPixmap(AppArt::tilePhoto(AppArt::Tile::Clients));
    imgApp02->setPixmap(AppArt::tilePhoto(AppArt::Tile::Fleet));
    imgApp03->setPixmap(AppArt::tilePhoto(AppArt::Tile::WorkOrders));

    // 298 less 258 leaves 40, so an offset of 20 centres each button under its photo.
    btnApp01 = picture(panStage, "btnApp01", QRect(tileX[0] + 20, 431, 258, 45));
    btnApp02 = picture(panStage, "btnApp02", QRect(tileX[1] + 20, 431, 258, 45));
    btnApp03 = picture(panStage, "btnApp03", QRect(tileX[2] + 20, 431, 258, 45));
    const QString names[] = {QStringLiteral("ANAGRAFICA CLIENTI"), QStringLiteral("PARCO AUTOMEZZI"),
                             QStringLiteral("SCHEDE INTERVENTI")};
    ClickLabel* buttons[] = {btnApp01, btnApp02, btnApp03};
    for (int i = 0; i < 3; ++i) {
        new HoverPicture(buttons[i], AppArt::tileButton(names[i], false), AppArt::tileButton(names[i], true));
        // The label holds only a picture, so the caption is also given as its accessible name.
        buttons[i]->setAccessibleName(names[i]);
    }
    imgApp01->setToolTip(QStringLiteral("Anagrafica Clienti"));
    imgApp02->setToolTip(QStringLiteral("Parco Automezzi"));
    imgApp03->setToolTip(QStringLiteral("Schede Interventi"));

    shpPiede = shape(this, "shpPiede", QRect(), band);
    shpPiede->setFixedHeight(80);
    auto* commandRow = new QHBoxLayout(shpPiede);
    commandRow->setContentsMargins(0, 0, 0, 0);
    auto* commandBar = new QWidget(shpPiede);
    // The same 1016 width as the stage and the same centring, so the commands stay aligned with
    // the tiles on wide screens.
    commandBar->setFixedSize(1016, 80);
    commandRow->addStretch();
    commandRow->addWidget(commandBar);
    commandRow->addStretch();
    layout->addWidget(shpPiede);
    imgGuida = picture(commandBar, "imgGuida", QRect(30, 14, 150, 52));
    imgCopyright = picture(commandBar, "imgCopyright", QRect(190, 14, 150, 52));
    imgSito = picture(commandBar, "imgSito", QRect(380, 14, 150, 52));
    imgEsci = picture(commandBar, "imgEsci", QRect(836, 14, 150, 52));
    // The backup picture is wider than the others for its caption; it sits centred in the gap between
    // the web site and the exit.
    const int copiaWidth = AppArt::commandPicture(AppArt::Command::Backup, false).width();
    // 683 is midway between the site picture's right edge at 530 and the exit's left edge at 836;
    // a 200-wide picture would start at 583.
    imgCopia = picture(commandBar, "imgCopia", QRect(683 - copiaWidth / 2, 14, copiaWidth, 52));
    const std::pair<ClickLabel*, AppArt::Command> commands[] = {{imgGuida, AppArt::Command::Help},
                                                                {imgCopyright, AppArt::Command::About},
                                                                {imgSito, AppArt::Command::Site},
                                                                {imgCopia, AppArt::Command::Backup},
                                                                {imgEsci, AppArt::Command::Exit}};
    for (const auto& [label, command] : commands)
        new HoverPicture(label, AppArt::commandPicture(command, false),
                         AppArt::commandPicture(command, true));
    imgCopia->setToolTip(QStringLiteral("Crea o ripristina una copia di sicurezza dei dati"));
    imgGuida->setToolTip(QStringLiteral("Uno sguardo a Torvale"));
    imgCopyright->setToolTip(QString(QStringLiteral("Informazioni su Torvale e ") + Maker::name()));
    imgSito->setToolTip(Maker::site());
    imgEsci->setToolTip(QStringLiteral("Chiudi Torvale"));

    // The photo and the button of a tile open the same window.
    connect(imgApp01, &ClickLabel::clicked, this, &TfrmAvvio::imgApp01Click);
    connect(btnApp01, &ClickLabel::clicked, this, &TfrmAvvio::imgApp01Click);
    connect(imgApp02, &ClickLabel::clicked, this, &TfrmAvvio::imgApp02Click);
    connect(btnApp02, &ClickLabel::clicked, this, &TfrmAvvio::imgApp02Click);
    connect(imgApp03, &ClickLabel::clicked, this, &TfrmAvvio::imgApp03Click);
    connect(btnApp03, &ClickLabel::clicked, this, &TfrmAvvio::imgApp03Click);
    connect(imgGuida, &ClickLabel::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(imgCopyright, &ClickLabel::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(imgSito, &ClickLabel::clicked, this, &TfrmAvvio::imgSitoClick);
    connect(imgCopia, &ClickLabel::clicked, this, &TfrmAvvio::imgCopiaClick);
    connect(imgEsci, &ClickLabel::clicked, this, &TfrmAvvio::imgEsciClick);
}

// The target is shown before the launcher is hidden. Because quitting on the last closed window is
// off, hiding the launcher never ends the program.
void TfrmAvvio::openApplication(QWidget* window) {
    window->showMaximized();
    hide();
}

void TfrmAvvio::imgApp01Click() {
    openApplication(frmClienti);
}
void TfrmAvvio::imgApp02Click() {
    openApplication(frmAutoparco);
}
void TfrmAvvio::imgApp03Click() {
    openApplication(frmInterventi);
}

void TfrmAvvio::imgGuidaClick() {
    HelpPages::open(this, HelpTopic::Overview);
}

void TfrmAvvio::imgCopyrightClick() {
    // Owned here and deleted as soon as the modal run returns.
    auto splash = std::make_unique<TfrmSplash>(this);
    ModalRunner::exec(*splash);
}

void TfrmAvvio::imgSitoClick() {
    TMisc::Open(Maker::site());
}

void TfrmAvvio::imgCopiaClick() {
    auto window = std::make_unique<TfrmCopiaSicurezza>(this);
    ModalRunner::exec(*window);
}

// The reminder is offered only when some archive file is not empty and BackupSettings says a
// reminder is due. The text names the date of the last copy and the day limit, or says no copy was
// ever made when last is invalid. Any StorageError or BackupError leaves offer empty, so the
// program still closes.
void TfrmAvvio::leave() {
    std::optional<QString> offer;
    try {
        const BackupSettings::Values settings = BackupSettings::read(ProgramFolder::path());
        const QList<ShopFiles::File> files = ShopFiles::list(ProgramFolder::path());
        // A shop with no record yet has nothing to lose.
        const bool hasRecords = std::any_of(files.begin(), files.end(), [](const ShopFiles::File& f) {
            return f.kind == ShopFiles::Kind::Archive && f.size > 0;
        });
        if (hasRecords && BackupSettings::reminderDue(settings, Clock::now()))
            offer =
                settings.last.isValid()
                    ? QStringLiteral(
                          "Attenzione: l'ultima copia di sicurezza dei dati risale al %1, più di %2 "
                          "giorni fa.")
                          .arg(settings.last.toString(QStringLiteral("dd/MM/yyyy")))
                          .arg(settings.reminderDays)
                    : QStringLiteral("Attenzione: non è mai stata creata una copia di sicurezza dei dati.");
    } catch (const StorageError&) {
    } catch (const BackupError&) {
        // Settings or folder unreadable: closing must never be held up by the reminder.
    }
    // If the user agrees, the backup window runs modally here, and quitting waits until it closes.
    if (offer &&
        Messages::confirm(this, *offer + QStringLiteral("\n\nCreare una copia di sicurezza adesso?")))
        imgCopiaClick();
    // Reached on every path, whether or not a copy was offered or made.
    Termination::quit();
}

void TfrmAvvio::imgEsciClick() {
    leave();
}

// Fills the whole window top to bottom; on screens larger than the design this is the background
// seen around the centred stage.
void TfrmAvvio::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(0xE9, 0xEE, 0xF4));
    background.setColorAt(1, QColor(0xC9, 0xD4, 0xE1));
    p.fillRect(rect(), background);
}

// Accepted first; since the program does not quit when windows close, leave is what actually ends
// it.
void TfrmAvvio::closeEvent(QCloseEvent* event) {
    event->accept();
    leave();
}
