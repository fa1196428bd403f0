#pragma once

#include "ui/RecordWindow.h"

class PhotoSlot;
class PictureFrame;
class QLineEdit;
class QToolButton;

// The fleet register's window: one vehicle on screen with its photo, and the commands that keep the
// records of "Parco_Automezzi.pro". The window's only link to the archive is `lblPosizione`: empty for
// a new vehicle, otherwise the position of the vehicle on screen.
class TfrmAutoparco : public RecordWindow {
    Q_OBJECT

public:
    explicit TfrmAutoparco(QWidget* parent = nullptr);
    ~TfrmAutoparco() override;

    // The 32 edit boxes, in the order of the record.
    QLineEdit* txtTipo;
    QLineEdit* txtDestinazione;
    QLineEdit* txtMarca;
    QLineEdit* txtModello;
    QLineEdit* txtTarga;
    QLineEdit* txtAnno;
    QLineEdit* txtColore;
    QLineEdit* txtTelaio;
    QLineEdit* txtPneumatici;
    QLineEdit* txtStato;
    QLineEdit* txtChilometri;
    QLineEdit* txtLettura;
    QLineEdit* txtAlimentazione;
    QLineEdit* txtCilindrata;
    QLineEdit* txtKW;
    QLineEdit* txtAmbiente;
    QLineEdit* txtPosti;
    QLineEdit* txtPortata;
    QLineEdit* txtCompagnia;
    QLineEdit* txtTelAssicuratore;
    QLineEdit* txtPolizza;
    QLineEdit* txtIncidenti;
    QLineEdit* txtProprietario; // the dealer ("Concessionario:")
    QLineEdit* txtAutista;      // the owner ("Proprietario:")
    QLineEdit* txtTelAutista;
    QLineEdit* txtMeccanico;
    QLineEdit* txtTelMeccanico;
    QLineEdit* txtScadRevisione;
    QLineEdit* txtScadTagliando;
    QLineEdit* txtScadAssicurazione;
    QLineEdit* txtScadBollo;
    QLineEdit* txtNote;

    PhotoSlot* foto;
    PictureFrame* imgFoto;
    PictureFrame* imgBianco;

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
    QToolButton* cmdEsporta;
    QToolButton* cmdSlideshow;
    QToolButton* cmdGuida;
    QToolButton* cmdScadenze;
    QToolButton* cmdEsci;

    void cmdNuovoClick();
    void cmdTrovaClick();
    // The vehicle sheet as shown, saved or not, with its photo: previewed or printed.
    void cmdFileClick();
    void cmdEsportaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdSlideshowClick();
    void cmdGuidaClick();
    // The fleet's due dates; a double click there brings that vehicle back into this window.
    void cmdScadenzeClick();
    void cmdEsciClick();

    // The routines shared with the vehicle search, which opens a vehicle here.
    void clearSheet();
    void showRecord(const Record& record, qint64 position) override;

protected:
    QString afterSave() override;
    void duplicateRecord() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildLayout();
    void wireBehaviour();
    QList<QLineEdit*> fields() const;
};

extern TfrmAutoparco* frmAutoparco;
