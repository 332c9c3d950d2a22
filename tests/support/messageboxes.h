// Answers the message boxes shown while it lives, so a test can drive code
// that blocks in a box's exec(), and records what every box showed, in order.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace zindle::test {

class TMessageBoxes final : public QObject
{
public:
    struct TSeen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        int buttonCount = 0;
    };

    // Runs inside the box's own event loop, before the box is answered; gets
    // the box and its place in the order of boxes shown (from 0).
    using TOnShown = std::function<void(QMessageBox *box, int index)>;

    // Each box in turn gets the next answer; once they run out, OK (or Esc
    // where the box has no OK button).
    explicit TMessageBoxes(std::deque<QMessageBox::StandardButton> answers = {})
        : FAnswers(std::move(answers))
    {
        QApplication::instance()->installEventFilter(this);
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, this, [this] { answerShown(); });
        FTimer.start();
    }
    ~TMessageBoxes() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }
    TMessageBoxes(const TMessageBoxes &) = delete;
    TMessageBoxes &operator=(const TMessageBoxes &) = delete;

    void onShown(TOnShown action) { FOnShown = std::move(action); }

    const std::vector<TSeen> &seen() const { return FSeen; }
    bool anyShown() const { return !FSeen.empty(); }
    const TSeen &first() const { return FSeen.front(); }

    std::vector<QString> texts() const
    {
        std::vector<QString> texts;
        for (const TSeen &box : FSeen)
            texts.push_back(box.text);
        return texts;
    }

protected:
    // A box is known by its own show event, never by its address: a box on
    // the stack and the next one shown often share one.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                remember(box);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct TPending
    {
        QPointer<QMessageBox> box;
        int index = 0;
    };

    void remember(QMessageBox *box)
    {
        FSeen.push_back({ box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
            static_cast<int>(box->buttons().size()) });
        FPending.push_back({ box, static_cast<int>(FSeen.size()) - 1 });
    }

    // Answers from the timer, that is from within the box's event loop once
    // exec() has started, as a user would.
    void answerShown()
    {
        while (!FPending.empty()) {
            const TPending pending = FPending.front();
            FPending.pop_front();
            if (pending.box && pending.box->isVisible())
                answer(pending.box, pending.index);
        }
    }

    void answer(QMessageBox *box, int index)
    {
        QPointer<QMessageBox> guard(box);
        if (FOnShown)
            FOnShown(box, index);
        if (!guard || !guard->isVisible())
            return;
        const QMessageBox::StandardButton chosen = nextAnswer();
        if (QAbstractButton *button = guard->button(chosen))
            button->click();
        else
            guard->reject();
    }

    QMessageBox::StandardButton nextAnswer()
    {
        if (FAnswers.empty())
            return QMessageBox::Ok;
        const QMessageBox::StandardButton next = FAnswers.front();
        FAnswers.pop_front();
        return next;
    }

    QTimer FTimer;
    std::deque<QMessageBox::StandardButton> FAnswers;
    std::deque<TPending> FPending;
    std::vector<TSeen> FSeen;
    TOnShown FOnShown;
};

} // namespace zindle::test
