/*
 * Builds and searches the page description. Object lists own their objects through unique_ptr and
 * hand back references; pages own their bands, and the report owns its pages, the same way.
 * Finders search by name in insertion order and throw ReportError when nothing matches. Text set
 * on a box is normalised and then split into lines.
 */
#include "report/ReportModel.h"

namespace report {

void TextBox::setText(const QString& text) {
    // Every kind of line break counts: memos hand over LF, archives store CR LF.
    QString normalized = text;
    // CR LF is replaced first; otherwise the CR replacement would turn each CR LF into two breaks
    // and add an empty line.
    normalized.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Empty text gives no lines; "a\n" gives two lines, the second one empty.
    m_lines = normalized.isEmpty() ? QStringList() : normalized.split(QLatin1Char('\n'));
}

// Constructs T in place and keeps ownership in m_objects. The returned reference stays valid while
// the list lives, because the object does not move when the vector grows.
template <class T, class... Args> T& ObjectList::add(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *object;
    m_objects.push_back(std::move(object));
    return ref;
}

TextBox& ObjectList::addText(const QString& name, QRectF rect) {
    return add<TextBox>(name, rect);
}
RectBox& ObjectList::addRect(const QString& name, QRectF rect) {
    return add<RectBox>(name, rect);
}
LineObject& ObjectList::addLine(const QString& name, QLineF line) {
    return add<LineObject>(name, line);
}
PictureBox& ObjectList::addPicture(const QString& name, QRectF rect) {
    return add<PictureBox>(name, rect);
}

ReportObject* ObjectList::findObject(const QString& name) const {
    // An empty name never matches, so unnamed objects cannot be looked up.
    if (name.isEmpty())
        return nullptr;
    // When names repeat, the first object added wins.
    for (const auto& object : m_objects)
        if (object->name() == name)
            return object.get();
    return nullptr;
}

QSizeF Page::paperSize() const {
    const QSizeF portrait = pageSize.size(QPageSize::Millimeter);
    // QPageSize gives portrait dimensions, and landscape swaps them: A4 210×297 becomes 297×210.
    return orientation == QPageLayout::Portrait ? portrait : portrait.transposed();
}

QRectF Page::printableArea() const {
    const QSizeF paper = paperSize();
    // With the default 10 mm margins, an A4 portrait page gives 190×277 mm at (10, 10).
    return QRectF(margins.left(), margins.top(), paper.width() - margins.left() - margins.right(),
                  paper.height() - margins.top() - margins.bottom());
}

Band& Page::addBand(const QString& name, Band::Kind kind, double height) {
    m_bands.push_back(std::make_unique<Band>(name, kind, height));
    return *m_bands.back();
}

Page& Report::addPage(const QString& name) {
    m_pages.push_back(std::make_unique<Page>(name));
    return *m_pages.back();
}

Page& Report::page(const QString& name) const {
    for (const auto& p : m_pages)
        if (p->name() == name)
            return *p;
    throw ReportError(QStringLiteral("%1: no page %2").arg(m_name, name).toStdString());
}

// The index is checked against the page count before the cast to size_t.
Page& Report::page(int index) const {
    if (index < 0 || index >= static_cast<int>(m_pages.size()))
        throw ReportError(QStringLiteral("%1: no page %2").arg(m_name).arg(index).toStdString());
    return *m_pages[static_cast<size_t>(index)];
}

Band& Report::band(const QString& name) const {
    for (const auto& p : m_pages)
        for (const auto& b : p->bands())
            if (b->name() == name)
                return *b;
    throw ReportError(QStringLiteral("%1: no band %2").arg(m_name, name).toStdString());
}

// Searches each page's own objects before its bands, page by page; the first match wins.
ReportObject& Report::object(const QString& name) const {
    for (const auto& p : m_pages) {
        if (ReportObject* found = p->findObject(name))
            return *found;
        for (const auto& b : p->bands())
            if (ReportObject* found = b->findObject(name))
                return *found;
    }
    throw ReportError(QStringLiteral("%1: no object %2").arg(m_name, name).toStdString());
}

// Finds by name first, then checks the kind, so an object of the wrong kind throws instead of
// falling through to a later object of the right kind.
template <class T> T& Report::findAs(const QString& name, const char* kind) const {
    if (auto* found = dynamic_cast<T*>(&object(name)))
        return *found;
    throw ReportError(
        QStringLiteral("%1: %2 is not a %3").arg(m_name, name, QLatin1StringView(kind)).toStdString());
}

TextBox& Report::text(const QString& name) const {
    return findAs<TextBox>(name, "text box");
}
PictureBox& Report::picture(const QString& name) const {
    return findAs<PictureBox>(name, "picture box");
}

} // namespace report
