/*
 * Catches Enter and Return through an event filter and runs a stored action instead. link builds a
 * chain of these filters that moves the focus from field to field.
 */
#include "ui/EnterChain.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

class EnterFilter : public QObject {
public:
    // The filter is a child of the widget, so it is deleted with it.
    EnterFilter(QWidget* widget, std::function<void()> action)
        : QObject(widget)
        , m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_action();
                // Returning true swallows the key, so the widget never sees it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

namespace EnterChain {

void onEnter(QWidget* widget, std::function<void()> action) {
    widget->installEventFilter(new EnterFilter(widget, std::move(action)));
}

// For [a, b, c]: a→b and b→c. With Stop, c gets an empty action; with Wrap, c→a; with Leave, c
// gets no filter. An empty chain does nothing.
void link(const QList<QWidget*>& chain, End end) {
    for (qsizetype i = 0; i < chain.size(); ++i) {
        QWidget* next = nullptr;
        if (i + 1 < chain.size())
            next = chain[i + 1];
        else if (end == End::Wrap)
            next = chain.front();
        if (next)
            onEnter(chain[i], [next] { next->setFocus(Qt::TabFocusReason); });
        else if (end == End::Stop)
            onEnter(chain[i], [] {});
    }
}

} // namespace EnterChain
