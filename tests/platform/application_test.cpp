// The application object: an exception escaping an event handler is shown in
// an error box and the program goes on; the launch request for the main
// window's state is read from the command line.

#include "platform/session/application.h"
#include "support/qtprinters.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct Seen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Closes the next error box once it shows, remembering what it said.
void answerNextBox(Seen& seen) {
    QTimer::singleShot(50, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return answerNextBox(seen);
        seen = {box->windowTitle(), box->text(), box->icon()};
        box->accept();
    });
}

TEST(Application, LaunchRequestIsHonoured) {
    auto* app = static_cast<platform::Application*>(QCoreApplication::instance());
    ASSERT_EQ(app->launchState(), Qt::WindowMaximized);
}

TEST(Application, TitleFollowsTheExecutablesName) {
    // This executable is "application_test".
    ASSERT_EQ(platform::Application::title(), QStringLiteral("application_test"));
}

TEST(Application, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        if (++clicks == 1)
            throw std::runtime_error("the handler failed");
    });
    button.show();
    Seen seen;
    answerNextBox(seen);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(seen.text, QStringLiteral("the handler failed"));
    ASSERT_EQ(seen.title, platform::Application::title());
    ASSERT_EQ(seen.icon, QMessageBox::Critical);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(clicks, 2);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The launch request comes the way a launcher passes it.
    std::vector<char*> args(argv, argv + argc);
    char maximized[] = "--maximized";
    args.push_back(maximized);
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    platform::Application app(n, args.data());
    return RUN_ALL_TESTS();
}
