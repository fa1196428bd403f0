#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

// A page description built in code: pages of a paper size, orientation and margins that hold named
// objects placed in millimetres from the top-left corner of the printable area, and bands stacked
// down the page whose height may be set while filling. Nothing here draws; prepare() lays it out.
namespace report {

// A name asked for that the description does not hold, or an object of another kind.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One report unit is 1/96 inch: the unit some list heights are computed in.
inline constexpr double mmPerUnit = 25.4 / 96.0;
inline constexpr double unitsToMm(double units) {
    return units * mmPerUnit;
}
inline constexpr double pointsToMm(double points) {
    return points * 25.4 / 72.0;
}

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
};

class ReportObject {
public:
    explicit ReportObject(QString name)
        : m_name(std::move(name)) {}
    virtual ~ReportObject() = default;
    ReportObject(const ReportObject&) = delete;
    ReportObject& operator=(const ReportObject&) = delete;

    const QString& name() const { return m_name; }

private:
    QString m_name;
};

// Plain text: what is set is what prints, brackets and all.
class TextBox : public ReportObject {
public:
    TextBox(QString name, QRectF area)
        : ReportObject(std::move(name))
        , rect(area) {}

    QRectF rect; // mm
    FontSpec font;
    QColor color = Qt::black;
    QColor fill; // invalid: no fill
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = false; // off: one line per text line, clipped at the box's edges
    double linePitch = 0;  // mm from one line to the next; 0 takes the font's line spacing
    double padding = 0;    // mm kept free left and right of the text inside the box (a filled caption)

    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    void setText(const QString& text);
    const QStringList& lines() const { return m_lines; }
    void clearLines() { m_lines.clear(); }
    void appendLine(const QString& line) { m_lines.append(line); }
    void setHeight(double mm) { rect.setHeight(mm); }

private:
    QStringList m_lines;
};

class RectBox : public ReportObject {
public:
    RectBox(QString name, QRectF area)
        : ReportObject(std::move(name))
        , rect(area) {}

    QRectF rect;
    QColor fill;    // invalid: no fill
    QColor outline; // invalid: no outline
};

class LineObject : public ReportObject {
public:
    LineObject(QString name, QLineF at)
        : ReportObject(std::move(name))
        , line(at) {}

    QLineF line;
    QColor color = Qt::black;
};

class PictureBox : public ReportObject {
public:
    enum class Anchor { Center, TopLeft };

    PictureBox(QString name, QRectF area)
        : ReportObject(std::move(name))
        , rect(area) {}

    QRectF rect;
    Anchor anchor = Anchor::Center;
    QImage picture;

    void setPicture(const QImage& image) { picture = image; }
};

// Objects of the same kind live in their own lists, so finding one by name needs no casts.
class ObjectList {
public:
    TextBox& addText(const QString& name, QRectF rect);
    RectBox& addRect(const QString& name, QRectF rect);
    LineObject& addLine(const QString& name, QLineF line);
    PictureBox& addPicture(const QString& name, QRectF rect);

    // Objects in the order they were added: later ones draw over earlier ones.
    const std::vector<std::unique_ptr<ReportObject>>& objects() const { return m_objects; }

    ReportObject* findObject(const QString& name) const;

private:
    template <class T, class... Args> T& add(Args&&... args);
    std::vector<std::unique_ptr<ReportObject>> m_objects;
};

class Band : public ObjectList {
public:
    enum class Kind {
        Title,  // once, at the top of the first page
        Data,   // once, split across pages between text lines when it does not fit
        Footer, // once, after the data band
    };

    Band(QString name, Kind kind, double mm)
        : m_name(std::move(name))
        , m_kind(kind)
        , height(mm) {}

    const QString& name() const { return m_name; }
    Kind kind() const { return m_kind; }

    void setHeight(double mm) { height = mm; }

private:
    QString m_name;
    Kind m_kind;

public:
    double height; // mm
};

class Page : public ObjectList {
public:
    explicit Page(QString name)
        : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }

    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // mm

    void setOrientation(QPageLayout::Orientation o) { orientation = o; }
    // Paper size in mm for the current orientation.
    QSizeF paperSize() const;
    // The printable area in paper millimetres.
    QRectF printableArea() const;

    Band& addBand(const QString& name, Band::Kind kind, double height);
    const std::vector<std::unique_ptr<Band>>& bands() const { return m_bands; }

private:
    QString m_name;
    std::vector<std::unique_ptr<Band>> m_bands;
};

class Report {
public:
    explicit Report(QString name)
        : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }

    Page& addPage(const QString& name);
    const std::vector<std::unique_ptr<Page>>& pages() const { return m_pages; }

    // Finders throw ReportError when nothing of that name and kind exists.
    Page& page(const QString& name) const;
    Page& page(int index) const;
    Band& band(const QString& name) const;
    TextBox& text(const QString& name) const;
    PictureBox& picture(const QString& name) const;
    ReportObject& object(const QString& name) const;

private:
    template <class T> T& findAs(const QString& name, const char* kind) const;
    QString m_name;
    std::vector<std::unique_ptr<Page>> m_pages;
};

} // namespace report
