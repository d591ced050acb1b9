/*
 * Checks what happens to exceptions thrown in event handlers and slots, and how the stack of
 * cursors is kept. Application::notify, Guarded and Connect each have to stop the exception, show
 * its text in an error box and let the program go on, while Abort() ends a handler without any
 * box. The boxes are answered by a script whose record tells which texts were shown. The
 * Application test runs in a second process of the same program, which does its work during static
 * initialisation and never reaches main().
 */
#include "platform/db/DbError.h"
#include "platform/ui/Guard.h"
#include "UiTestSupport.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

using namespace tmk;
using tmtest::DialogsTest;

namespace {

// Application::notify needs an application object of its own, and a process has only one: the
// test starts itself again with TM_APPLICATION_CHILD set, and this runs before main() builds
// the ordinary one, prints what was shown and ends the process.
class Thrower : public QObject {
public:
    explicit Thrower(std::function<void()> f) : f_(std::move(f)) {}
    // Runs the function inside event delivery, so what it throws leaves through event() and
    // reaches Application::notify.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            f_();
            return true;
        }
        return QObject::event(e);
    }

private:
    std::function<void()> f_;
};

// In the ordinary run it returns 0 at once; in the child it ends the process and does not return.
int RunApplicationChild()
{
    if (qEnvironmentVariableIsEmpty("TM_APPLICATION_CHILD"))
        return 0;
    // The application object keeps referring to argc and argv, so they are static.
    static int argc = 1;
    static char name[] = "child";
    static char *argv[] = {name, nullptr};
    Application app(argc, argv);
    ScriptedDialogs &dlg = ScriptedDialogs::Install();
    // One answer for each of the four boxes expected; the Abort() below uses none.
    dlg.Answer(MrOk).Answer(MrOk).Answer(MrOk).Answer(MrOk);

    Thrower sent([] { throw std::runtime_error("Gesendet"); });
    QEvent ev(QEvent::User);
    // Delivered at once, before the event loop starts, so "Gesendet" comes first in the output.
    QCoreApplication::sendEvent(&sent, &ev);

    Thrower aborts([] { Abort(); });
    // A posted event must come from the heap, because Qt deletes it after delivery. The receivers
    // live until exec() has returned.
    QCoreApplication::postEvent(&aborts, new QEvent(QEvent::User));
    Thrower posted([] { throw EDatabaseError(QStringLiteral("Schlüsselverletzung")); });
    QCoreApplication::postEvent(&posted, new QEvent(QEvent::User));
    Thrower unknown([] { throw 42; });
    QCoreApplication::postEvent(&unknown, new QEvent(QEvent::User));
    QTimer::singleShot(0, [] { throw std::runtime_error("Im Timer"); });
    // Leaves time for the posted events and the timer. That the loop is still running by then
    // shows that no exception ended it.
    QTimer::singleShot(20, &app, &QCoreApplication::quit);
    app.exec();

    for (const QString &m : dlg.Messages())
        std::printf("%s|", m.toUtf8().constData());
    std::printf("end\n");
    // std::_Exit runs no destructors and need not write out buffers, so the output is flushed by
    // hand.
    std::fflush(stdout);
    std::_Exit(0);
}

// The initialiser is what starts the child's work, since it runs before main().
const int childRan = RunApplicationChild();

} // namespace

TEST(Application, NotifyCatchesWhatEventHandlersThrow)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TM_APPLICATION_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    // The texts appear in the order of delivery. Nothing stands between the first two, because
    // Abort() was handled silently there.
    EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()),
              QStringLiteral("Gesendet|Schlüsselverletzung|Unbekannter Fehler|Im Timer|end\n"));
    EXPECT_EQ(childRan, 0);
}

TEST_F(DialogsTest, GuardedShowsTheTextOfWhatWasThrown)
{
    struct Case {
        const char *name;
        std::function<void()> handler;
        const char *box; // nullptr: nothing shown
    };
    const Case cases[] = {
        {"runtime_error", [] { throw std::runtime_error("Datei nicht gefunden"); }, "Datei nicht gefunden"},
        {"database error", [] { throw EDatabaseError(QStringLiteral("Feld 'Name' muss einen Wert haben")); },
         "Feld 'Name' muss einen Wert haben"},
        {"silent abort", [] { Abort(); }, nullptr},
        {"anything else", [] { throw 3.5; }, "Unbekannter Fehler"},
        {"no exception", [] {}, nullptr},
    };
    for (const Case &c : cases) {
        // Empties the record, so the count at the end of the loop belongs to this case alone.
        Dlg().ClearShown();
        if (c.box) {
            ExpectedBox box;
            box.Text = QString::fromUtf8(c.box);
            box.Kind = MsgKind::Error;
            box.Buttons = MsgButtons::Ok;
            Dlg().Expect(box);
        }
        // Guarded returns true only if the handler ran to its end. A silent abort shows no box
        // either, and only this result tells it apart from "no exception".
        const bool ranToEnd = Guarded(c.handler);
        EXPECT_EQ(ranToEnd, c.box == nullptr && std::string(c.name) == "no exception") << c.name;
        EXPECT_EQ(Dlg().Messages().size(), c.box ? 1 : 0) << c.name;
    }
}

// The script has no answer queued, so showing the error box throws in its turn. Guarded must hold
// back this second exception as well.
TEST(Guarded, AFailingErrorBoxDoesNotEscape)
{
    ScriptedDialogs &dlg = ScriptedDialogs::Install(); // nothing queued: the box throws
    bool after = false;
    EXPECT_NO_THROW(Guarded([] { throw std::runtime_error("kaputt"); }));
    after = true;
    EXPECT_TRUE(after);
    EXPECT_EQ(dlg.Failures(), QStringList{"unexpected message box: kaputt"});
    SetDialogs(nullptr);
}

// The first click throws, the second aborts, the third runs through, and all of them are counted.
// In the edit, "ab" throws after it was noted, and the "c" still arrives.
TEST_F(DialogsTest, ConnectedSlotThatThrowsShowsTheBoxAndTheProgramGoesOn)
{
    QWidget form;
    auto *ok = new QPushButton(QStringLiteral("OK"), &form);
    auto *edit = new QLineEdit(&form);
    // Placed apart, so that the mouse click meets the button and not the edit.
    ok->setGeometry(0, 0, 80, 24);
    edit->setGeometry(0, 30, 80, 24);
    ASSERT_TRUE(tmtest::ShowActive(form));

    int clicks = 0;
    QStringList texts;
    Connect(ok, &QPushButton::clicked, &form, [&] {
        ++clicks;
        if (clicks == 1)
            throw std::runtime_error("Startzeit fehlt");
        if (clicks == 2)
            Abort();
    });
    Connect(edit, &QLineEdit::textEdited, &form, [&](const QString &t) {
        texts << t;
        if (t == QLatin1String("ab"))
            throw EDatabaseError(QStringLiteral("Wert zu lang"));
    });

    Dlg().ExpectBox(QStringLiteral("Startzeit fehlt")).ExpectBox(QStringLiteral("Wert zu lang"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QTest::mouseClick(ok, Qt::LeftButton); // silent abort: nothing shown
    QTest::mouseClick(ok, Qt::LeftButton);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("abc"));

    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(texts, (QStringList{"a", "ab", "abc"}));
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    EXPECT_EQ(Dlg().Messages(), (QStringList{"Startzeit fehlt", "Wert zu lang"}));
}

// Both slots hang on the same signal, one taking its bool and one taking nothing, so two changes
// give two states and a count of 2.
TEST(Connect, SlotGetsTheLeadingArgumentsItTakes)
{
    QPushButton button;
    button.setCheckable(true);
    QList<bool> states;
    int bare = 0;
    Connect(&button, &QAbstractButton::toggled, &button, [&](bool on) { states << on; });
    Connect(&button, &QAbstractButton::toggled, &button, [&] { ++bare; });
    button.setChecked(true);
    button.setChecked(false);
    EXPECT_EQ(states, (QList<bool>{true, false}));
    EXPECT_EQ(bare, 2);
}

TEST(WaitCursor, NestsAndRestoresWhatItFound)
{
    EXPECT_EQ(CurrentCursorShape(), Qt::ArrowCursor);
    {
        WaitCursor outer;
        EXPECT_EQ(CurrentCursorShape(), Qt::WaitCursor);
        PushCursor(Qt::IBeamCursor);
        {
            WaitCursor inner;
            EXPECT_EQ(CurrentCursorShape(), Qt::WaitCursor);
            // The outer wait cursor, the pushed beam and the inner wait cursor; leaving the block
            // takes off only the last one.
            EXPECT_EQ(CursorDepth(), 3);
        }
        EXPECT_EQ(CurrentCursorShape(), Qt::IBeamCursor);
        PopCursor();
        EXPECT_EQ(CurrentCursorShape(), Qt::WaitCursor);
        // The first page is out: the user gets his arrow back while the rest is built.
        outer.Restore();
        EXPECT_EQ(CurrentCursorShape(), Qt::ArrowCursor);
        EXPECT_EQ(CursorDepth(), 0);
    }
    EXPECT_EQ(CurrentCursorShape(), Qt::ArrowCursor);
    PopCursor(); // nothing pushed: no effect
    EXPECT_EQ(CursorDepth(), 0);
}

// A wait cursor removes its own entry and not simply the topmost one, so the cross pushed after it
// stays in place with a depth of 1.
TEST(WaitCursor, RestoredOutOfOrderKeepsTheOtherOne)
{
    auto first = std::make_unique<WaitCursor>();
    PushCursor(Qt::CrossCursor);
    first.reset(); // ends while the cross is on top
    EXPECT_EQ(CurrentCursorShape(), Qt::CrossCursor);
    EXPECT_EQ(CursorDepth(), 1);
    PopCursor();
    EXPECT_EQ(CurrentCursorShape(), Qt::ArrowCursor);
    // Qt's own stack has to be empty as well, not just the depth counted here.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The exception destroys the wait cursor on its way out of the handler, so the arrow is back
// without any call in the handler.
TEST_F(DialogsTest, WaitCursorIsRestoredWhenTheHandlerThrows)
{
    Dlg().ExpectBox(QStringLiteral("Fehler beim Drucken"));
    Guarded([] {
        WaitCursor wait;
        throw std::runtime_error("Fehler beim Drucken");
    });
    EXPECT_EQ(CurrentCursorShape(), Qt::ArrowCursor);
    EXPECT_EQ(CursorDepth(), 0);
}
