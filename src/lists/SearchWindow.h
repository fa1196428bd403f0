#pragma once

#include "archive/RecordFilter.h"
#include "archive/SearchList.h"
#include "archive/SummaryLines.h"
#include "lists/SummaryListWindow.h"

#include <array>
#include <functional>
#include <vector>

class ArchiveFile;
class QFrame;

// A list window that finds records by partial keys. It opens on the filter panel `panAvvio`: one box
// per key with its caption, Enter going round them, Cerca and Chiudi, and the waiting text shown the
// moment Cerca is pressed. Cerca lists the records that hold every key typed and replaces the filter
// panel with the result panel `panContainer` (the list part and its count `lblTrovate`); a new search
// needs a new window. A double click opens the line in the owner when the mode word in `lblMemory`
// is the search's own. A window gives the table of its boxes and the search of its archive.
class SearchWindow : public SummaryListWindow {
    Q_OBJECT

public:
    // A filter box `txt` + field, with its caption.
    struct Filter {
        const char* field;
        QString caption;
    };

    struct Search {
        std::vector<Filter> filters; // in the order of the panel and of the Enter ring
        // The keys from the boxes' texts, as typed, in the order of `filters`.
        std::function<RecordFilter(const std::vector<QString>& texts)> keys;
        // Appends the lines of the records that satisfy the keys, in archive order.
        std::function<void(ArchiveFile& archive, const RecordFilter& keys, SummaryLines& into)> run;
        // The count line over the result list.
        std::function<QString(qsizetype lines)> countText;
        QString hint; // under the result list
        QString tag;  // the mode word whose owner receives an opened line
        QString waiting = QStringLiteral("Ricerca schede in corso. Attendere...");
    };

    // The filter table of a search over the ten `keys`, each box with the caption in the same place.
    static std::vector<Filter> filtersOf(const SearchList::Keys& keys,
                                         const std::array<const char*, 10>& captions);
    // Search::keys for a search whose filter is made from the ten boxes' texts.
    static std::function<RecordFilter(const std::vector<QString>&)>
        keysOf(RecordFilter (*searchFilter)(const SearchList::Texts& texts));

    // Filter panel.
    QFrame* panAvvio;
    QPushButton* btnCerca;
    QPushButton* btnAnnulla;
    QLabel* lblConta; // the number of keys in use, hidden
    QLabel* lblAttendere;
    QLabel* lblMemory;

    // Result panel: the list part and its count.
    QFrame* panContainer;
    QLabel* lblTrovate;

    void FormShow() override;
    void btnCercaMouseDown();
    void btnCercaClick();

protected:
    SearchWindow(QWidget* owner, Setup setup, Search search);

    // The filter box of `field`.
    QLineEdit* filterBox(const char* field) const;

    QWidget* lineTarget() const override;
    void done(int result) override;

private:
    void buildFilterPanel();
    void buildResultPanel();

    Search m_search;
    std::vector<QLineEdit*> m_boxes;
};
