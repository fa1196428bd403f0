#pragma once

#include "ui/RecordWindow.h"

#include <QStringList>

class PhotoSlot;
class PictureFrame;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

// The work-order application's window: one sheet on screen with its two photos, and the commands
// that keep the sheets of "Schede_Interventi_Carrozzeria.pro". The window's only link to the archive
// is `lblPosizione`: empty for a new sheet, otherwise the position of the sheet on screen.
class TfrmInterventi : public RecordWindow {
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
    QLabel* lblInizio;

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
    void cmdNumerazioneClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdNonPagatiClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnLogoClick();
    void impClienteClick();
    void txtTotaleExit();

    // The routines shared with the list windows that open a sheet.
    void clearSheet();
    void showRecord(const Record& record, qint64 position) override;

    // The amount as the field shows it once left: two decimals after a comma, "0,00" when empty or
    // not a number.
    static QString normalizedAmount(const QString& text);

protected:
    void fieldLeft(QWidget* typing) override;
    QString afterSave() override;
    void duplicateRecord() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildLayout();
    void wireBehaviour();
    QStringList storePhotos();
    void loadLetterhead();
    void storeLetterhead();
};

extern TfrmInterventi* frmInterventi;
