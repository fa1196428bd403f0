// Shows one window on the screen as the program opens it, for looking at it and taking its picture
// under a virtual display:
//   torvale-showwindow webcam|logo|numerazione
//   torvale-showwindow autoparco|scadenze|trova-automezzi|clienti|interventi FOLDER
// The webcam window gets a camera that delivers one still frame, and is shown with that frame
// captured, since this machine has no camera. The second form works on FOLDER as the program folder:
// the fleet's windows write a few sample vehicles (with due dates around today and a photo) into an
// empty folder and show the first; the client and work-order windows show an empty sheet.
#include "archive/ArchiveFile.h"
#include "archive/Formats.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "clients/TfrmClienti.h"
#include "fleet/TfrmAutoparco.h"
#include "fleet/TfrmScadenze.h"
#include "fleet/TfrmTrovaAutomezzi.h"
#include "media/CameraDevice.h"
#include "media/PhotoFiles.h"
#include "media/Placeholders.h"
#include "media/TfrmLogo.h"
#include "media/TfrmWebCam.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "workorders/TfrmInterventi.h"
#include "workorders/TfrmNumerazione.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// A workshop scene: sky, floor and the damaged car drawn in the middle.
QImage stillFrame() {
    QImage frame(640, 480, QImage::Format_RGB32);
    QPainter p(&frame);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor(0x9C, 0xB8, 0xD0));
    sky.setColorAt(0.62, QColor(0xE8, 0xEE, 0xF2));
    sky.setColorAt(0.63, QColor(0x7A, 0x7A, 0x78));
    sky.setColorAt(1, QColor(0x55, 0x55, 0x52));
    p.fillRect(frame.rect(), sky);
    p.drawImage(60, 60, Placeholders::damagedCarSide(QSize(520, 366)));
    return frame;
}

// Delivers the still frame each time it is started, as a device delivers its first frame.
class StillCamera : public CameraDevice {
public:
    bool isAvailable() const override { return true; }
    bool isActive() const override { return m_active; }
    void start() override {
        m_active = true;
        emit frameReady(stillFrame());
    }
    void stop() override { m_active = false; }

private:
    bool m_active = false;
};

// A few vehicles of a small shop, their due dates spread around today (one already passed), and a
// photo for the first; written only into a folder without a fleet archive.
void writeSampleFleet() {
    if (QFileInfo::exists(ArchiveFile::pathOf(Layouts::autoparco())))
        return;
    const QDate today = Clock::today();
    const auto in = [&](int days) { return Formats::date(today.addDays(days)); };
    struct Sample {
        std::initializer_list<std::pair<int, QString>> fields;
    };
    using F = std::pair<int, QString>;
    namespace V = VehicleField;
    const Sample samples[] = {
        {{F{V::Tipo, QStringLiteral("Autovettura")},
          F{V::Destinazione, QStringLiteral("Trasporto persone, uso proprio")},
          F{V::Marca, QStringLiteral("Fiat")},
          F{V::Modello, QStringLiteral("Panda 1.2 Easy")},
          F{V::Targa, QStringLiteral("FA100XK")},
          F{V::Anno, QStringLiteral("2018")},
          F{V::Colore, QStringLiteral("Rosso passione")},
          F{V::Telaio, QStringLiteral("ZFA3120000")},
          F{V::Pneumatici, QStringLiteral("175/65 R14 82T")},
          F{V::Stato, QStringLiteral("Buono")},
          F{V::Chilometri, QStringLiteral("58400")},
          F{V::Lettura, in(-40)},
          F{V::Alimentazione, QStringLiteral("Benzina / GPL")},
          F{V::Cilindrata, QStringLiteral("1242 cc")},
          F{V::KW, QStringLiteral("51 kW (69 CV)")},
          F{V::Ambiente, QStringLiteral("Euro 6d")},
          F{V::Posti, QStringLiteral("5")},
          F{V::Portata, QStringLiteral("450 kg")},
          F{V::Compagnia, QStringLiteral("Assicurazioni Emiliane S.p.A.")},
          F{V::TelAssicuratore, QStringLiteral("0521 234567")},
          F{V::Polizza, QStringLiteral("RCA-2024-0012345")},
          F{V::Incidenti, QStringLiteral("Tamponamento lieve nel 2021")},
          F{V::Proprietario, QStringLiteral("Autosalone Emilia S.r.l.")},
          F{V::Autista, QStringLiteral("Rossi Mario")},
          F{V::TelAutista, QStringLiteral("333 1234567")},
          F{V::Meccanico, QStringLiteral("Officina Ferrari Gino")},
          F{V::TelMeccanico, QStringLiteral("0521 765432")},
          F{V::ScadRevisione, in(-6)},
          F{V::ScadTagliando, in(75)},
          F{V::ScadAssicurazione, in(19)},
          F{V::ScadBollo, in(140)},
          F{V::Note, QStringLiteral("Cliente abituale: preferisce essere contattato al mattino.")}}},
        {{F{V::Tipo, QStringLiteral("Furgone")}, F{V::Marca, QStringLiteral("Iveco")},
          F{V::Modello, QStringLiteral("Daily 35C15")}, F{V::Targa, QStringLiteral("CP174ZX")},
          F{V::Autista, QStringLiteral("Trasporti Emiliani S.r.l.")},
          F{V::TelAutista, QStringLiteral("0521 998877")}, F{V::ScadRevisione, in(4)},
          F{V::ScadTagliando, in(2)}, F{V::ScadBollo, in(26)}}},
        {{F{V::Tipo, QStringLiteral("Autovettura")}, F{V::Marca, QStringLiteral("Lancia")},
          F{V::Modello, QStringLiteral("Ypsilon")}, F{V::Targa, QStringLiteral("DW211ZX")},
          F{V::Autista, QStringLiteral("Verdi Giuseppe")}, F{V::TelAutista, QStringLiteral("340 5566778")},
          F{V::ScadAssicurazione, in(11)}, F{V::ScadRevisione, in(200)}}},
        {{F{V::Tipo, QStringLiteral("Autovettura")}, F{V::Marca, QStringLiteral("Volkswagen")},
          F{V::Modello, QStringLiteral("Golf Variant 2.0 TDI")}, F{V::Targa, QStringLiteral("BI137ZX")},
          F{V::Autista, QStringLiteral("Bianchi Anna")}, F{V::TelAutista, QStringLiteral("347 1122334")},
          F{V::ScadTagliando, in(7)}, F{V::ScadBollo, in(22)}}},
    };
    ArchiveFile archive(Layouts::autoparco());
    for (const Sample& sample : samples) {
        Record record(Layouts::autoparco());
        for (const auto& [field, text] : sample.fields)
            record.setText(field, text);
        archive.append(record);
    }
    PhotoFiles::makeVehicleFolder();
    QImage photo(616, 346, QImage::Format_RGB32);
    QPainter p(&photo);
    QLinearGradient sky(0, 0, 0, photo.height());
    sky.setColorAt(0, QColor(0x8F, 0xB4, 0xD8));
    sky.setColorAt(0.6, QColor(0xDD, 0xE8, 0xF0));
    sky.setColorAt(0.61, QColor(0x6E, 0x6E, 0x6C));
    sky.setColorAt(1, QColor(0x4A, 0x4A, 0x48));
    p.fillRect(photo.rect(), sky);
    // The placeholder's car, lifted off its white ground and set on the road.
    QImage car = Placeholders::carSide(QSize(500, 281)).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < car.height(); ++y)
        for (int x = 0; x < car.width(); ++x)
            if (car.pixel(x, y) == qRgb(255, 255, 255))
                car.setPixel(x, y, qRgba(0, 0, 0, 0));
    p.drawImage(QRect(58, 50, 500, 281), car);
    p.end();
    photo.save(PhotoFiles::vehiclePhoto(QStringLiteral("1")));
}

// An application window as the launcher shows it; the fleet's windows on their sample vehicles, the
// first of them on screen.
int showApplication(const QString& which, const QString& folder) {
    ProgramFolder::setPath(folder);
    std::unique_ptr<RecordWindow> window;
    if (which == QLatin1StringView("clienti"))
        window = std::make_unique<TfrmClienti>();
    else if (which == QLatin1StringView("interventi"))
        window = std::make_unique<TfrmInterventi>();
    else
        window = std::make_unique<TfrmAutoparco>();
    window->showMaximized();
    // A virtual display has no window manager to maximise it.
    window->setGeometry(window->screen()->availableGeometry());
    if (auto* fleet = qobject_cast<TfrmAutoparco*>(window.get())) {
        writeSampleFleet();
        fleet->cmdPrimoClick();
        if (which == QLatin1StringView("scadenze"))
            QTimer::singleShot(300, fleet, [fleet] { fleet->cmdScadenzeClick(); });
        else if (which == QLatin1StringView("stampa-automezzo"))
            QTimer::singleShot(300, fleet, [fleet] { fleet->cmdStampaClick(); });
        else if (which == QLatin1StringView("trova-automezzi")) {
            // The search lists the whole fleet, as Cerca with no key does.
            QTimer::singleShot(800, fleet, [] {
                if (auto* search = qobject_cast<TfrmTrovaAutomezzi*>(QApplication::activeModalWidget()))
                    search->btnCerca->click();
            });
            QTimer::singleShot(300, fleet, [fleet] { fleet->cmdTrovaClick(); });
        }
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QStringList applications = {QStringLiteral("autoparco"),       QStringLiteral("scadenze"),
                                      QStringLiteral("trova-automezzi"), QStringLiteral("stampa-automezzo"),
                                      QStringLiteral("clienti"),         QStringLiteral("interventi")};
    if (applications.contains(which) && argc == 3)
        return showApplication(which, QString::fromLocal8Bit(argv[2]));
    std::unique_ptr<QDialog> dialog;
    if (which == QLatin1StringView("webcam")) {
        CameraDevice::setFactory([] { return std::make_unique<StillCamera>(); });
        auto* webcam = new TfrmWebCam;
        webcam->lblMemory->setText(QStringLiteral("foto01"));
        dialog.reset(webcam);
        // The frame reaches the window through its mailbox: capture once it is there.
        QTimer::singleShot(0, webcam, [webcam] { webcam->btnAccendi->click(); });
        QTimer::singleShot(200, webcam, [webcam] { webcam->btnCattura->click(); });
    } else if (which == QLatin1StringView("logo")) {
        dialog = std::make_unique<TfrmLogo>();
    } else if (which == QLatin1StringView("numerazione")) {
        auto* numbering = new TfrmNumerazione;
        numbering->lblMemory->setText(QStringLiteral("contratti"));
        dialog.reset(numbering);
    } else {
        std::fprintf(stderr, "Uso: torvale-showwindow webcam|logo|numerazione\n"
                             "     torvale-showwindow autoparco|scadenze|trova-automezzi|stampa-automezzo|"
                             "clienti|interventi "
                             "CARTELLA\n");
        return 2;
    }
    return dialog->exec();
}
