/*
 * Attaches typing rules to line edits through one hidden Rules object per box, created on first
 * use and found again by its object name, so each InputRules call only sets a flag or a value on
 * it. Its event filter judges key presses before they reach the box, and it rewrites the text on
 * key release and on focus loss. afterEdit rewrites the text after each user edit. Date boxes get
 * a separate DateKeys filter that turns typing into a call to the picker.
 */
#include "ui/InputRules.h"

#include "archive/TextRules.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

namespace {

// All the rules of one box live in one object, so that they run in a known order however they were
// added.
class Rules : public QObject {
    Q_OBJECT

public:
    // Parented to the edit, so it is destroyed with it; m_length starts at the length of the text
    // already in the box.
    explicit Rules(QLineEdit* edit)
        : QObject(edit)
        , m_edit(edit)
        , m_length(edit->text().size()) {
        setObjectName(QStringLiteral("InputRules"));
        edit->installEventFilter(this);
        // The edit box of a combo never sees the keys and the focus through its own filters: the
        // combo has them and hands them on directly.
        if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()); combo && combo->lineEdit() == edit)
            combo->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, &Rules::afterEdit);
        // Comes after textEdited, and also for texts the program sets: the length before the next edit.
        connect(edit, &QLineEdit::textChanged, this, [this] { m_length = m_edit->text().size(); });
    }

    // Several calls on one box add up on the single object found here.
    static Rules* of(QLineEdit* edit) {
        if (auto* existing =
                edit->findChild<Rules*>(QStringLiteral("InputRules"), Qt::FindDirectChildrenOnly))
            return existing;
        return new Rules(edit);
    }

    bool trim = false;
    bool upper = false;
    bool upperOnRelease = false;
    bool trimOnLeave = false;
    bool upperOnLeave = false;
    bool digitsOnly = false;
    // Grows with each refuse call, whereas acceptOnly replaces accepted.
    QString refused;
    QString accepted; // empty: every character not refused
    int limit = 0;

protected:
    // Returning true swallows a refused key press; every other event goes on to the box.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (refuses(*static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::KeyRelease:
            if (upperOnRelease)
                replaceText(TextRules::upper(m_edit->text()));
            break;
        case QEvent::FocusOut: {
            QString text = m_edit->text();
            if (trimOnLeave)
                text = TextRules::trim(text);
            if (upperOnLeave)
                text = TextRules::upper(text);
            replaceText(text);
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool typesCharacter(const QString& text) {
        return !text.isEmpty() && text[0].unicode() >= 32 && text[0].unicode() != 127;
    }

    bool refuses(const QKeyEvent& key) const {
        const QString text = key.text();
        // The listed keys pass unchecked. Any other key passes only when its text is one digit, so
        // keys with no text, such as Home or a lone Shift, are swallowed too.
        if (digitsOnly) {
            switch (key.key()) {
            case Qt::Key_Backspace:
            case Qt::Key_Delete:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Escape:
                return false;
            default:
                if (text.size() != 1 || text[0] < u'0' || text[0] > u'9')
                    return true;
            }
        }
        if (!typesCharacter(text))
            return false;
        for (const QChar c : text)
            if (refused.contains(c) || (!accepted.isEmpty() && !accepted.contains(c)))
                return true;
        // The selection is replaced by what is typed. With limit 5 and ABCDE with CD selected,
        // typing X gives 5 - 2 + 1 = 4, so it passes.
        if (limit > 0 && m_edit->text().size() - m_edit->selectedText().size() + text.size() > limit)
            return true;
        return false;
    }

    // Keeps the cursor where it was when only the letters' case changed.
    void replaceText(const QString& text) {
        // An unchanged text is left untouched. Otherwise setText moves the cursor to the end, so
        // the old position is restored, clamped to the new length.
        if (text == m_edit->text())
            return;
        const int cursor = m_edit->cursorPosition();
        m_edit->setText(text);
        m_edit->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
    }

    void afterEdit() {
        QString text = m_edit->text();
        qsizetype cursor = m_edit->cursorPosition();
        // A paste that overflows the limit keeps what fits of the pasted part, which ends at the cursor.
        const qsizetype allowed = std::max<qsizetype>(limit, m_length);
        // Example: limit 10, an 8-character text, and 5 characters pasted at position 3 give 13
        // characters with the cursor at 8. allowed is 10, so the 3 characters before the cursor
        // (the end of the paste) go, and the cursor moves to 5. A longer text set by the program
        // raises allowed to its length.
        if (limit > 0 && text.size() > allowed) {
            // Capped by the cursor, so the removal never reaches before the start of the text.
            const qsizetype excess = std::min(text.size() - allowed, cursor);
            text.remove(cursor - excess, excess);
            cursor -= excess;
        }
        if (trim) {
            // Leading blanks are counted before trimming because each one shifts the cursor one
            // place left. Trailing blanks are handled by the clamp below.
            qsizetype leading = 0;
            while (leading < text.size() && text[leading].unicode() <= 32)
                ++leading;
            text = TextRules::trim(text);
            cursor = std::max<qsizetype>(0, cursor - leading);
        }
        if (upper)
            text = TextRules::upper(text);
        // setText emits textChanged, which updates m_length, but not textEdited, so afterEdit does
        // not run again.
        if (text != m_edit->text()) {
            m_edit->setText(text);
            m_edit->setCursorPosition(static_cast<int>(std::min(cursor, text.size())));
        }
    }

    QLineEdit* m_edit;
    qsizetype m_length;
};

// Date boxes are never typed into: Backspace and Delete empty them, Enter goes on along the chain,
// any key that would type a character opens the date picker instead.
class DateKeys : public QObject {
public:
    DateKeys(QLineEdit* edit, std::function<void()> pick)
        : QObject(edit)
        , m_edit(edit)
        , m_pick(std::move(pick)) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // clear empties the box even though dateBox made it read-only.
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            m_edit->clear();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return false;
        default:
            break;
        }
        const QString text = key->text();
        // Keys that type nothing, such as the arrows or Tab, go on to the box.
        if (text.isEmpty() || text[0].unicode() < 32 || text[0].unicode() == 127)
            return false;
        m_pick();
        return true;
    }

private:
    QLineEdit* m_edit;
    std::function<void()> m_pick;
};

} // namespace

namespace InputRules {

void trimWhileTyping(QLineEdit* edit) {
    Rules::of(edit)->trim = true;
}

void upperWhileTyping(QLineEdit* edit) {
    Rules::of(edit)->upper = true;
}

void upperOnKeyRelease(QLineEdit* edit) {
    Rules::of(edit)->upperOnRelease = true;
}

void trimOnLeave(QLineEdit* edit) {
    Rules::of(edit)->trimOnLeave = true;
}

void upperOnLeave(QLineEdit* edit) {
    Rules::of(edit)->upperOnLeave = true;
}

void digitsOnly(QLineEdit* edit) {
    Rules::of(edit)->digitsOnly = true;
}

void refuse(QLineEdit* edit, const QString& characters) {
    Rules::of(edit)->refused += characters;
}

// A negative count is stored as 0, which means no limit.
void limitTyping(QLineEdit* edit, int maxChars) {
    Rules::of(edit)->limit = std::max(0, maxChars);
}

void acceptOnly(QLineEdit* edit, const QString& characters) {
    // Replaces any set given before, so a later amount call overrides an earlier acceptOnly.
    Rules::of(edit)->accepted = characters;
}

void amount(QLineEdit* edit) {
    acceptOnly(edit, QStringLiteral("0123456789,"));
}

void dateBox(QLineEdit* edit, std::function<void()> pick) {
    edit->setReadOnly(true);
    edit->setCursor(Qt::PointingHandCursor);
    edit->setToolTip(
        QStringLiteral("Premere un tasto per scegliere la data dal calendario; Canc per cancellarla."));
    new DateKeys(edit, std::move(pick));
}

int typingLimit(const QLineEdit* edit) {
    // Only looks and never creates Rules, so a box without rules gives 0 and stays unchanged.
    const auto* rules =
        edit->findChild<const Rules*>(QStringLiteral("InputRules"), Qt::FindDirectChildrenOnly);
    return rules ? rules->limit : 0;
}

QString refusedSetA() {
    return QString::fromUtf16(u"&/<>€£°ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜàáâäçèéêëìíîïñòóôöùúûü");
}

QString refusedSetB() {
    QString set = refusedSetA();
    set.remove(u'°');
    return set;
}

} // namespace InputRules

#include "InputRules.moc"
