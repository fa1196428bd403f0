#pragma once

#include "archive/Record.h"
#include "ui/ApplicationWindow.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The client registry's window: one client sheet of "Clienti.pro" on screen. Its only link to the
// archive is `lblPosizione`: empty for a new sheet, otherwise the position of the sheet on screen.
class TfrmClienti : public ApplicationWindow {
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

    QLabel* lblPosizione;
    QLabel* lblFile01;
    QLabel* lblFile02;
    QLabel* lblFile03;
    QLabel* lblDesc01;
    QLabel* lblDesc02;
    QLabel* lblDesc03;
    QLabel* panInfo;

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
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdRicontattaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnCartaClick();
    void btnPartitaIvaClick();
    void btnIbanClick();

    // An empty, new sheet with the focus on the surname, as every opening shows it.
    void clearSheet();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Browse { First, Previous, Next, Last };

    void buildControls();
    void buildLayout();
    void wireBehaviour();
    void browse(Browse command);
    void clearAttachments();

    QList<QWidget*> m_inputs; // in the order Enter moves through them
    Record m_buffer;
};

extern TfrmClienti* frmClienti;
