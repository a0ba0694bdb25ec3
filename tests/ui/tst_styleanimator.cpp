#include "zcstyleanimator.h"
#include "zctransition.h"
#include "zcvarnethstyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {
QImage filled(QRgb colour, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(4, 3, format);
    image.fill(QColor::fromRgba(colour));
    return image;
}

// The transition's paint into a fresh image of its size, as of `now`.
QImage paintAt(ZcTransition& transition, const QTime& now)
{
    QImage target(4, 3, QImage::Format_ARGB32);
    target.fill(0);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QStyleOption option;
    option.rect = target.rect();
    transition.paintStepAt(&painter, &option, now);
    return target;
}

// A shown tool bar under the style with one dock button, painted once (so
// that its next hover change starts a transition).
struct DockBar
{
    ZcVarnethStyle style;
    QToolBar bar;
    QToolButton* button;

    DockBar() : button(new QToolButton(&bar))
    {
        bar.setStyle(&style);
        button->setStyle(&style);
        button->setProperty("type", QStringLiteral("dockbutton"));
        button->setText(QStringLiteral("Dock"));
        bar.addWidget(button);
        bar.resize(200, 30);
        bar.show();
    }
    bool painted() const { return button->property("_q_stylerect").isValid(); }
};
}

// The cross-fade of two looks and the animator's list and tick.
class TestStyleAnimator : public QObject
{
    Q_OBJECT
private slots:
    void blendFollowsTime_data();
    void blendFollowsTime();
    void replacesAndFindsAnimations();
    void tickEndsWithLastTransition();
    void widgetDestroyedMidBlend();
};

void TestStyleAnimator::blendFollowsTime_data()
{
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("format");
    QTest::addColumn<QRgb>("expected");
    QTest::addColumn<bool>("active");
    const QRgb from = qRgba(200, 100, 0, 255);
    const QRgb to = qRgba(0, 50, 101, 255);
    const int argb = QImage::Format_ARGB32;
    QTest::newRow("start") << 0 << 130 << argb << from << true;
    // a = 128: the mean of each channel, rounded down (50.5 -> 50).
    QTest::newRow("half way") << 65 << 130 << argb << qRgba(100, 75, 50, 255) << true;
    QTest::newRow("end") << 130 << 130 << argb << to << true;
    QTest::newRow("past the end") << 131 << 130 << argb << to << false;
    QTest::newRow("start in the future restarts") << -5000 << 130 << argb << from << true;
    QTest::newRow("no duration") << 0 << 0 << argb << to << false;
    QTest::newRow("16-bit looks draw the end unblended") << 65 << 130 << int(QImage::Format_RGB16)
                                                          << qRgba(0, 48, 99, 255) << true;
}

void TestStyleAnimator::blendFollowsTime()
{
    QFETCH(int, elapsed);
    QFETCH(int, duration);
    QFETCH(int, format);
    QFETCH(QRgb, expected);
    QFETCH(bool, active);
    ZcTransition transition;
    transition.setFromImage(filled(qRgba(200, 100, 0, 255), QImage::Format(format)));
    transition.setToImage(filled(qRgba(0, 50, 101, 255), QImage::Format(format)));
    transition.setDuration(duration);
    const QTime start(12, 0);
    transition.setStartTime(start);
    const QImage painted = paintAt(transition, start.addMSecs(elapsed));
    QCOMPARE(painted.pixel(0, 0), expected);
    QCOMPARE(painted.pixel(3, 2), expected);
    QCOMPARE(transition.isActive(), active);

    // Without both looks nothing is drawn.
    ZcTransition empty;
    empty.setToImage(filled(qRgba(0, 50, 101, 255)));
    empty.setDuration(duration);
    empty.setStartTime(start);
    QCOMPARE(paintAt(empty, start.addMSecs(elapsed)).pixel(0, 0), qRgba(0, 0, 0, 0));
}

void TestStyleAnimator::replacesAndFindsAnimations()
{
    ZcStyleAnimator animator;
    QWidget first;
    QWidget second;
    QPointer<QObject> watch;
    QVERIFY(!animator.isTicking());

    auto* a = new ZcTransition;
    a->setTargetWidget(&first);
    animator.addAnimation(a);
    auto* b = new ZcTransition;
    b->setTargetWidget(&second);
    animator.addAnimation(b);
    QVERIFY(animator.isTicking());
    QCOMPARE(animator.animationFor(&first), a);
    QCOMPARE(animator.animationFor(&second), b);

    // A second animation for a widget replaces (deletes) the first.
    auto* c = new ZcTransition;
    c->setTargetWidget(&first);
    animator.addAnimation(c);
    QCOMPARE(animator.animationCount(), 2);
    QCOMPARE(animator.animationFor(&first), c);

    // A destroyed target does not make null match anything.
    {
        QWidget gone;
        auto* d = new ZcTransition;
        d->setTargetWidget(&gone);
        animator.addAnimation(d);
    }
    QCOMPARE(animator.animationCount(), 3);
    QCOMPARE(animator.animationFor(nullptr), nullptr);

    animator.removeAnimation(&second);
    QCOMPARE(animator.animationFor(&second), nullptr);
    QCOMPARE(animator.animationCount(), 2);
}

void TestStyleAnimator::tickEndsWithLastTransition()
{
    // Through the style: a panel button's hover starts a 130 ms transition
    // that the 35 ms tick repaints until it ends, then the tick stops.
    DockBar dock;
    QToolButton* button = dock.button;
    QVERIFY(QTest::qWaitForWindowExposed(&dock.bar));
    QTRY_VERIFY(dock.painted());
    ZcStyleAnimator* animator = dock.style.animator();
    QVERIFY(!animator->isTicking());

    QElapsedTimer clock;
    clock.start();
    button->setAttribute(Qt::WA_UnderMouse, true);
    button->repaint();
    QVERIFY(animator->animationFor(button));
    QVERIFY(animator->isTicking());
    QTRY_VERIFY_WITH_TIMEOUT(!animator->isTicking(), 2000);
    QVERIFY(clock.elapsed() >= 130);
    QCOMPARE(animator->animationCount(), 0);

    // Hidden mid-blend: gone at the next tick.
    button->setAttribute(Qt::WA_UnderMouse, false);
    button->repaint();
    QVERIFY(animator->animationFor(button));
    dock.bar.hide();
    QTRY_COMPARE(animator->animationCount(), 0);
    QVERIFY(!animator->isTicking());
}

void TestStyleAnimator::widgetDestroyedMidBlend()
{
    DockBar dock;
    QToolButton* button = dock.button;
    QVERIFY(QTest::qWaitForWindowExposed(&dock.bar));
    QTRY_VERIFY(dock.painted());
    button->setAttribute(Qt::WA_UnderMouse, true);
    button->repaint();
    ZcStyleAnimator* animator = dock.style.animator();
    ZcAnimation* animation = animator->animationFor(button);
    QVERIFY(animation);
    delete button;
    QCOMPARE(animation->targetWidget(), nullptr);
    // A new widget, perhaps at the same address, is not the old one.
    QToolButton other(&dock.bar);
    QCOMPARE(animator->animationFor(&other), nullptr);
    QTRY_COMPARE(animator->animationCount(), 0);
    QVERIFY(!animator->isTicking());
}

QTEST_MAIN(TestStyleAnimator)
#include "tst_styleanimator.moc"
