// The message box helper the widget tests lean on: every box is answered in
// turn, also when the next box lives where the last one did.
#include "messageboxes.h"

#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace zindle {

using namespace zindle::test;

namespace {

using namespace Qt::StringLiterals;

// Asks as the program does, with a box on the stack; a box left unanswered
// is closed after a while, so a fault shows as a wrong answer, not a hang.
int ask(const QString &title)
{
    QMessageBox box(QMessageBox::Question, title, u"Go on?"_s, QMessageBox::Yes | QMessageBox::No);
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, &box, &QMessageBox::reject);
    rescue.start(3000);
    return box.exec();
}

TEST(MessageBoxesTest, BoxesInARowAtOneAddressAreEachAnsweredAndRecorded)
{
    TMessageBoxes boxes({ QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes });
    std::vector<int> answers;
    for (const QString &title : { u"First"_s, u"Second"_s, u"Third"_s })
        answers.push_back(ask(title));

    EXPECT_EQ(answers, (std::vector<int> { QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes }));
    ASSERT_EQ(boxes.seen().size(), 3u);
    EXPECT_EQ(boxes.seen()[0].title, u"First"_s);
    EXPECT_EQ(boxes.seen()[1].title, u"Second"_s);
    EXPECT_EQ(boxes.seen()[2].title, u"Third"_s);
    EXPECT_EQ(boxes.seen()[1].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(boxes.seen()[1].icon, QMessageBox::Question);
}

TEST(MessageBoxesTest, OnceTheAnswersRunOutABoxIsAnsweredWithOk)
{
    TMessageBoxes boxes;
    QMessageBox box(QMessageBox::Critical, u"Zindle"_s, u"Broken."_s, QMessageBox::Ok);
    EXPECT_EQ(box.exec(), QMessageBox::Ok);
    ASSERT_EQ(boxes.texts(), std::vector<QString> { u"Broken."_s });
}

TEST(MessageBoxesTest, TheActionOnShowRunsWhileTheBoxIsUp)
{
    TMessageBoxes boxes;
    bool sawItUp = false;
    boxes.onShown([&](QMessageBox *box, int index) {
        sawItUp = index == 0 && box->isVisible() && QApplication::activeModalWidget() == box;
    });
    QMessageBox box(QMessageBox::Information, u"Zindle"_s, u"Done."_s, QMessageBox::Ok);
    box.exec();
    EXPECT_TRUE(sawItUp);
}

} // namespace

} // namespace zindle
