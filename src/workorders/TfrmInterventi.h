#pragma once

#include "archive/Record.h"
#include "ui/ApplicationWindow.h"

#include <QStringList>

class PhotoSlot;
class PictureFrame;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The work-order application's window: one sheet on screen with its two photos, and the commands
// that keep the sheets of "Schede_Interventi_Carrozzeria.pro". The window's only link to the archive
// is `lblPosizione`: empty for a new sheet, otherwise the position of the sheet on screen.
class TfrmInterventi : public ApplicationWindow {
    Q_OBJECT

public:
    explicit TfrmInterventi(QWidget* parent = nullptr);
    ~TfrmInterventi() override;

    // Edit controls, in tab order.
    QLineEdit* txtNumScheda;
    QLineEdit* txtData;
    QLineEdit* txtTecnico;
    QLineEdit* txtAzienda;
    QLineEdit* txtPratica;
    QLineEdit* txtCliente;
    QLineEdit* txtRecapito;
    QLineEdit* txtVeicolo;
    QLineEdit* txtTarga;
    QLineEdit* txtMarca;
    QLineEdit* txtChilometraggio;
    QLineEdit* txtDanni;
    QLineEdit* txtDataInizio;
    QLineEdit* txtStato;
    QLineEdit* txtDataFine;
    QLineEdit* txtVernice;
    QLineEdit* txtRicambi;
    QPlainTextEdit* txtInterventi;
    QLineEdit* txtManodopera;
    QCheckBox* chkPagato;
    QLineEdit* txtNote;
    QLineEdit* txtTotale;

    QFrame* effInterventi;
    QLabel* lblPosizione;
    QLabel* lblFile01;
    QLabel* lblFile02;
    QLabel* lblFile03;
    QLabel* lblDesc01;
    QLabel* lblDesc02;
    QLabel* lblDesc03;
    QLabel* lblInizio;
    QLabel* panInfo;
    QPushButton* btnFocus;

    PhotoSlot* fotoA;
    PhotoSlot* fotoB;
    QLabel* icoA;
    QLabel* icoB;
    PictureFrame* imgFoto;
    PictureFrame* imgFoto02;
    PictureFrame* imgBianco;
    PictureFrame* imgBianco02;

    QToolButton* cmdNuovo;
    QToolButton* cmdDuplica;
    QToolButton* cmdSalva;
    QToolButton* cmdTrova;
    QToolButton* cmdFile;
    QToolButton* cmdAnteprima;
    QToolButton* cmdStampa;
    QToolButton* cmdPrimo;
    QToolButton* cmdIndietro;
    QToolButton* cmdAvanti;
    QToolButton* cmdUltimo;
    QToolButton* cmdNonPagati;
    QToolButton* cmdNumerazione;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;
    QToolButton* btnLogo;
    QToolButton* impCliente;

    // Commands.
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdNumerazioneClick();
    void cmdTrovaClick();
    void cmdNonPagatiClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnLogoClick();
    void txtTotaleExit();

    // The routines shared with the list windows that open a sheet.
    void clearSheet();
    void showRecord(const Record& record, qint64 position);

    // The amount as the field shows it once left: two decimals after a comma, "0,00" when empty or
    // not a number.
    static QString normalizedAmount(const QString& text);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Browse { First, Previous, Next, Last };

    void buildControls();
    void buildLayout();
    void wireBehaviour();
    void browse(Browse command);
    QStringList storePhotos();
    void clearAttachments();
    void loadLetterhead();
    void storeLetterhead();

    Record m_buffer;
};

extern TfrmInterventi* frmInterventi;
