#pragma once

#include "ui/RecordWindow.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The client registry's window: one client sheet of "Clienti.pro" on screen, with the commands that
// keep the registry. Browse, Salva and Duplica come from RecordWindow; the sheet's position on screen
// is its `lblPosizione`.
class TfrmClienti : public RecordWindow {
    Q_OBJECT

public:
    explicit TfrmClienti(QWidget* parent = nullptr);
    ~TfrmClienti() override;

    // The input controls, in the order Enter moves through them.
    QLineEdit* txtCognome;
    QLineEdit* txtNome;
    QLineEdit* txtDitta;
    QLineEdit* txtSesso;
    QLineEdit* txtRecapito;
    QLineEdit* txtIndirizzoRes;
    QComboBox* txtProvRes;
    QLineEdit* txtComuneRes;
    QLineEdit* txtCapRes;
    QLineEdit* txtDataNasc;
    QLineEdit* txtComuneNasc;
    QComboBox* txtProvNasc;
    QLineEdit* txtTelCasa;
    QLineEdit* txtTelUff;
    QLineEdit* txtTelCel;
    QLineEdit* txtPec;
    QLineEdit* txtEmail;
    QLineEdit* txtCodFisc;
    QLineEdit* txtCarta;
    QLineEdit* txtScadeCarta;
    QLineEdit* txtPartitaIva;
    QLineEdit* txtIban;
    QLineEdit* txtVeicolo;
    QLineEdit* txtMarca;
    QLineEdit* txtColore;
    QLineEdit* txtImmatricolazione;
    QLineEdit* txtAlimentazione;
    QLineEdit* txtTarga;
    QLineEdit* txtQuestioni;
    QLineEdit* txtNote;
    QLineEdit* txtCodiceDest;
    QCheckBox* chkRicontatta;

    QToolButton* cmdNuovo;
    QToolButton* cmdDuplica;
    QToolButton* cmdFile;
    QToolButton* cmdSalva;
    QToolButton* cmdTrova;
    QToolButton* cmdAnteprima;
    QToolButton* cmdStampa;
    QToolButton* cmdPDF;
    QToolButton* cmdRicontatta;
    QToolButton* cmdEsporta;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;
    QToolButton* cmdPrimo;
    QToolButton* cmdIndietro;
    QToolButton* cmdAvanti;
    QToolButton* cmdUltimo;
    QToolButton* btnEmail;
    QToolButton* btnCodFisc;
    QToolButton* btnCarta;
    QToolButton* btnPartitaIva;
    QToolButton* btnIban;
    QToolButton* impAutomezzo;

    // The 112 province codes of the two province lists, in their order.
    static const QStringList& provinceCodes();

    // Commands.
    void cmdNuovoClick();
    void cmdTrovaClick();
    // The client sheet as shown, saved or not: previewed, printed, or written to Cliente.pdf.
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdFileClick();
    void impAutomezzoClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnCartaClick();
    void btnPartitaIvaClick();
    void btnIbanClick();

    // An empty, new sheet with the focus on the surname, as every opening shows it.
    void clearSheet();

    void showRecord(const Record& record, qint64 position) override;

protected:
    void duplicateRecord() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildLayout();
    void wireBehaviour();

    QList<QWidget*> m_inputs; // in the order Enter moves through them
};

extern TfrmClienti* frmClienti;
