/*
 * Runs the backup window, where the user picks the backups folder and creates or restores a
 * backup. Each of the three operations (create, verify, restore) runs on a worker thread through
 * `runInWorker`. That method spins a local event loop so the window keeps painting the progress
 * that the worker posts back through `progressReporter`. While it runs, `m_busy` disables the
 * buttons and blocks closing. The folder and the last backup's time live in the settings read by
 * `BackupSettings`: a failed read is passed over in silence, a failed write is shown to the user.
 * A restore goes in a fixed order: choose the zip, verify it, show its contents for confirmation,
 * then restore the verified manifest.
 */
#include "backup/TfrmCopiaSicurezza.h"

#include "archive/StorageError.h"
#include "backup/Backup.h"
#include "backup/BackupError.h"
#include "backup/BackupSettings.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace {

// Placed in front of the storage error's own text, so the user sees which file failed and then the
// reason.
const QString settingsProblem =
    QStringLiteral("Attenzione: non è stato possibile leggere o scrivere le impostazioni "
                   "in Torvale.ini.\n\n");

// Formats as "dd/MM/yyyy alle HH:mm" in the QDateTime's own time zone.
QString dateAndTime(const QDateTime& when) {
    return QStringLiteral("%1 alle %2")
        .arg(when.toString(QStringLiteral("dd/MM/yyyy")), when.toString(QStringLiteral("HH:mm")));
}

} // namespace

TfrmCopiaSicurezza::TfrmCopiaSicurezza(QWidget* parent)
    : QDialog(parent)
    , m_programFolder(ProgramFolder::path()) {
    setObjectName(QStringLiteral("frmCopiaSicurezza"));
    setWindowTitle(QStringLiteral(" Copia di sicurezza"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lblSpiegazione = new QLabel(
        QStringLiteral(
            "La copia raccoglie in un solo file gli archivi, le impostazioni, le foto e gli allegati. "
            "Conservarla fuori da questo computer, per esempio su una chiavetta USB."),
        this);
    lblSpiegazione->setObjectName(QStringLiteral("lblSpiegazione"));
    lblSpiegazione->setWordWrap(true);

    lblCartella = new QLabel(QStringLiteral("Cartella delle copie:"), this);
    lblCartella->setObjectName(QStringLiteral("lblCartella"));
    txtCartella = new QLineEdit(this);
    txtCartella->setObjectName(QStringLiteral("txtCartella"));
    txtCartella->setReadOnly(true);
    lblCartella->setBuddy(txtCartella);
    btnSfoglia = new QPushButton(QStringLiteral("Sfoglia..."), this);
    btnSfoglia->setObjectName(QStringLiteral("btnSfoglia"));

    lblUltimaCopia = new QLabel(this);
    lblUltimaCopia->setObjectName(QStringLiteral("lblUltimaCopia"));

    prgAvanzamento = new QProgressBar(this);
    prgAvanzamento->setObjectName(QStringLiteral("prgAvanzamento"));
    // A range of 1000 steps lets the bar move in tenths of a percent on large backups.
    prgAvanzamento->setRange(0, 1000);
    prgAvanzamento->setValue(0);
    prgAvanzamento->setTextVisible(false);
    lblStato = new QLabel(this);
    lblStato->setObjectName(QStringLiteral("lblStato"));

    btnCrea = new QPushButton(QStringLiteral("Crea copia"), this);
    btnCrea->setObjectName(QStringLiteral("btnCrea"));
    btnCrea->setDefault(true);
    btnRipristina = new QPushButton(QString::fromUtf16(u"Ripristina…"), this);
    btnRipristina->setObjectName(QStringLiteral("btnRipristina"));
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(txtCartella, 1);
    folderRow->addWidget(btnSfoglia);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCrea);
    buttons->addWidget(btnRipristina);
    buttons->addStretch();
    buttons->addWidget(btnChiudi);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    layout->addWidget(lblSpiegazione);
    layout->addSpacing(4);
    layout->addWidget(lblCartella);
    layout->addLayout(folderRow);
    layout->addWidget(lblUltimaCopia);
    layout->addSpacing(4);
    layout->addWidget(prgAvanzamento);
    layout->addWidget(lblStato);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    setFixedSize(560, 290);

    // The folder is shown with the system's separators but stored with '/'; every use converts
    // back with `fromNativeSeparators`.
    try {
        txtCartella->setText(QDir::toNativeSeparators(BackupSettings::read(m_programFolder).folder));
    } catch (const StorageError&) {
        // Unreadable settings: the window starts without a folder and says why when one is chosen.
    }
    // The settings are read a second time here, so a failed read leaves the label at "nessuna"
    // without an error.
    showLastBackup();

    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmCopiaSicurezza::btnSfogliaClick);
    connect(btnCrea, &QPushButton::clicked, this, &TfrmCopiaSicurezza::btnCreaClick);
    connect(btnRipristina, &QPushButton::clicked, this, &TfrmCopiaSicurezza::btnRipristinaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCopiaSicurezza::reject);
}

void TfrmCopiaSicurezza::showLastBackup() {
    QDateTime last;
    try {
        last = BackupSettings::read(m_programFolder).last;
    } catch (const StorageError&) {
    }
    lblUltimaCopia->setText(last.isValid() ? QStringLiteral("Ultima copia: ") + dateAndTime(last)
                                           : QStringLiteral("Ultima copia: nessuna"));
}

void TfrmCopiaSicurezza::showProgress(const QString& step, qint64 done, qint64 total) {
    // Multiplying before dividing keeps the precision: 250 of 1000 bytes gives 250000 / 1000 =
    // 250, a quarter of the bar. A zero total gives an empty bar instead of a division by zero.
    prgAvanzamento->setValue(static_cast<int>(total > 0 ? done * 1000 / total : 0));
    lblStato->setText(step + QStringLiteral("..."));
}

Backup::Progress TfrmCopiaSicurezza::progressReporter() {
    // Called on the worker thread: the bar is updated on the window's own.
    return [this](const QString& step, qint64 done, qint64 total) {
        // Queued with the window as context, so `showProgress` runs on the GUI thread when the
        // local loop in `runInWorker` processes it. `step` is captured by copy because the
        // worker's string may be gone by then.
        QMetaObject::invokeMethod(
            this, [=, this] { showProgress(step, done, total); }, Qt::QueuedConnection);
    };
}

void TfrmCopiaSicurezza::runInWorker(const std::function<void()>& work) {
    std::exception_ptr failure;
    // `failure` is written by the worker and read only after `wait()`, so the two threads never
    // touch it at the same time.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    // Every button is disabled, Chiudi included, so no second operation can start and no click
    // reaches the dialog while the worker is running.
    const QList<QPushButton*> buttons = {btnSfoglia, btnCrea, btnRipristina, btnChiudi};
    for (QPushButton* b : buttons)
        b->setEnabled(false);
    m_busy = true;
    QEventLoop loop;
    // Connected before `start()`: the connection is queued across threads, so even a worker that
    // finishes at once posts its quit, and the quit is handled once `exec()` runs.
    connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    // `finished` can be emitted before the thread has fully returned; waiting here ensures the
    // lambda is done before the QThread is destroyed and before callers read what the work wrote.
    thread->wait();
    m_busy = false;
    for (QPushButton* b : buttons)
        b->setEnabled(true);
    lblStato->clear();
    prgAvanzamento->setValue(0);
    // Rethrown only after the window is restored, so a failed operation still leaves the buttons
    // enabled and the bar at zero.
    if (failure)
        std::rethrow_exception(failure);
}

bool TfrmCopiaSicurezza::chooseFolder() {
    const QString folder = FileDialogs::chooseFolder(
        this, QStringLiteral("Selezionare la cartella in cui salvare le copie di sicurezza."),
        txtCartella->text());
    // An empty result means the dialog was cancelled; the folder shown stays as it was.
    if (folder.isEmpty())
        return false;
    txtCartella->setText(QDir::toNativeSeparators(folder));
    try {
        BackupSettings::setFolder(m_programFolder, QDir::fromNativeSeparators(folder));
    } catch (const StorageError& e) {
        Messages::show(this, MessageKind::Error, settingsProblem + QString::fromStdString(e.what()));
    }
    // True even when the folder could not be saved: this session still uses it, and only the next
    // opening of the window loses it.
    return true;
}

void TfrmCopiaSicurezza::btnSfogliaClick() {
    chooseFolder();
}

void TfrmCopiaSicurezza::btnCreaClick() {
    // Without a folder, the user must choose one first; cancelling that choice abandons the
    // backup.
    if (txtCartella->text().isEmpty() && !chooseFolder())
        return;
    const QString target = QDir::fromNativeSeparators(txtCartella->text());
    const Backup::Progress progress = progressReporter();
    Backup::Created created;
    // Taken once on the GUI thread, so the backup's time and the time saved as "last backup" are
    // the same value.
    const QDateTime when = Clock::now();
    try {
        runInWorker([&] { created = Backup::create(m_programFolder, target, when, progress); });
    } catch (const BackupError& e) {
        Messages::show(this, MessageKind::Error, e.message());
        return;
    }
    // The backup itself is complete at this point: a failure to record its time is reported, but
    // the success message still follows.
    try {
        BackupSettings::setLast(m_programFolder, when);
    } catch (const StorageError& e) {
        Messages::show(this, MessageKind::Error, settingsProblem + QString::fromStdString(e.what()));
    }
    showLastBackup();
    Messages::show(this, MessageKind::Information,
                   QStringLiteral("La copia di sicurezza è stata creata e verificata:\n%1\n\nContiene:\n%2")
                       .arg(QDir::toNativeSeparators(created.path), describe(created.manifest.summary())));
}

void TfrmCopiaSicurezza::btnRipristinaClick() {
    const QString path = FileDialogs::openFile(
        this, QStringLiteral("Selezionare la copia di sicurezza da ripristinare."), txtCartella->text(),
        QStringLiteral("Copie di sicurezza di Torvale (Torvale-copia-*.zip);;File zip (*.zip)"));
    if (path.isEmpty())
        return;
    const Backup::Progress progress = progressReporter();
    Manifest manifest;
    try {
        // Verified before anything is asked or changed, so a damaged zip is reported without
        // touching the current data; the manifest returned here is the one handed to `restore`.
        runInWorker([&] { manifest = Backup::verify(path, progress); });
    } catch (const BackupError& e) {
        Messages::show(this, MessageKind::Error, e.message());
        return;
    }
    // The undo backup goes in the same folder as the chosen zip, which the confirmation text names
    // to the user.
    const QString undoFolder = QFileInfo(path).absolutePath();
    if (!Messages::confirm(
            this, QStringLiteral("La copia di sicurezza del %1 contiene:\n%2\n\nI dati attuali saranno "
                                 "sostituiti da quelli della copia. Prima saranno salvati in una "
                                 "nuova copia di sicurezza nella cartella %3.\n\nProcedere con il "
                                 "ripristino?")
                      .arg(dateAndTime(manifest.created), describe(manifest.summary()),
                           QDir::toNativeSeparators(undoFolder))))
        return;
    Backup::Restored restored;
    try {
        runInWorker([&] {
            // The clock is read on the worker thread when the restore starts, not when the user
            // confirmed.
            restored = Backup::restore(m_programFolder, path, manifest, undoFolder, Clock::now(), progress);
        });
    } catch (const BackupError& e) {
        Messages::show(this, MessageKind::Error, e.message());
        return;
    }
    // Re-reads the time from the settings instead of keeping the one shown before the restore.
    showLastBackup();
    Messages::show(
        this, MessageKind::Information,
        QStringLiteral("Il ripristino è stato completato.\n\nI dati com'erano prima del ripristino "
                       "sono nella copia:\n%1")
            .arg(QDir::toNativeSeparators(restored.undoPath)));
}

// Escape and the Chiudi button both arrive here, so neither can close the window while `m_busy` is
// set.
void TfrmCopiaSicurezza::reject() {
    if (!m_busy)
        QDialog::reject();
}

// The title bar's close button comes here instead of `reject`, so it needs the same check.
void TfrmCopiaSicurezza::closeEvent(QCloseEvent* event) {
    if (m_busy)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
