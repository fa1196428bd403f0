#pragma once

#include <QDialog>
#include <array>

class ClickLabel;
class QLabel;
class QLineEdit;
class QPushButton;

// The three attachments of the record on screen: each a copy of a file in "Documenti_Allegati" with a
// description. The window reads them from the calling window's hidden labels `lblFile01`..`lblFile03`
// and `lblDesc01`..`lblDesc03` and writes them back there on "Applica e chiudi"; they reach the
// archive with the caller's next Salva. Copies are made as soon as a file is chosen.
class TfrmAllegaCartella : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAllegaCartella(QWidget* parent = nullptr);

    static constexpr int rows = 3;

    QLabel* lblCampo01;
    QLabel* lblCampo02;
    QLabel* lblCampo03;
    QLabel* lblCampo04;
    QLabel* lblCampo05;
    QLabel* lblCampo06;
    QLineEdit* txtFile01;
    QLineEdit* txtFile02;
    QLineEdit* txtFile03;
    QLineEdit* txtDesc01;
    QLineEdit* txtDesc02;
    QLineEdit* txtDesc03;
    ClickLabel* imgCancella01;
    ClickLabel* imgCancella02;
    ClickLabel* imgCancella03;
    QPushButton* btnSfoglia01;
    QPushButton* btnSfoglia02;
    QPushButton* btnSfoglia03;
    QPushButton* btnApri01;
    QPushButton* btnApri02;
    QPushButton* btnApri03;
    QPushButton* btnAnnulla;
    QPushButton* btnApplica;
    QLabel* lblMemory; // the caller's tag: "clienti", "autoparco" or "interventi"

    // What each application window's Allega file does: a window owned by `owner` with the owner's six
    // attachment labels, trimmed, in its boxes, shown modally and discarded.
    static void attach(QWidget* owner, const QString& tag);

    // Row 0, 1 or 2.
    void btnSfogliaClick(int row);
    void btnApriClick(int row);
    void imgCancellaClick(int row);
    void btnApplicaClick();

private:
    std::array<QLineEdit*, rows> m_files;
    std::array<QLineEdit*, rows> m_descriptions;
    std::array<QPushButton*, rows> m_open;
};
