#ifndef MODALANSWER_H
#define MODALANSWER_H

// For widget tests only: needs QtWidgets.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace TestSupport {

// Runs `answer` on the next modal dialog of type T once it shows, from
// inside its exec; looked for every 10 ms, for 10 s at most. A check that
// fails inside `answer` returns from it early: the dialog it left open is
// rejected, so the test fails instead of waiting in exec for ever. The flag
// returned is set once a dialog was answered.
template <typename T>
std::shared_ptr<bool> answerModal(const std::function<void(T*)>& answer)
{
    auto* poll = new QTimer();
    const QDeadlineTimer deadline(10000);
    const auto answered = std::make_shared<bool>(false);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, deadline, answered] {
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (!dialog)
            return;
        *answered = true;
        const QPointer<T> shown(dialog);
        answer(dialog);
        if (shown && shown->isVisible() && QTest::currentTestFailed())
            shown->reject();
    });
    poll->start(10);
    return answered;
}

} // namespace TestSupport

#endif
