/*
 * Installs a message handler that covers the span from construction to opened(). Ordinary toolkit
 * messages are kept in g_held. A fatal one is replaced by one translated line on stderr, followed
 * by exit status 1. The display variables are read at construction. opened(), which the destructor
 * also runs, restores the previous handler and passes the held messages to it. noDisplayLine
 * chooses among five sentences, from which platforms QT_QPA_PLATFORM allows and which display
 * variables are non-empty.
 */
#include "platform/session/displayneeded.h"

#include "core/programname.h"
#include "core/uilanguage.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Held {
    QtMsgType type;
    std::string category;
    QString text;
};

// Guards the four values below, since the toolkit may call the handler from any thread.
std::mutex g_mutex;
QtMessageHandler g_previous = nullptr;
bool g_watching = false;
std::vector<Held> g_held;

// A variable as it was when the watch began: the program may choose the
// platform itself after that, and the line names what the user had set.
struct Variable {
    explicit Variable(const char* name) {
        if (const char* v = std::getenv(name))
            value = v;
    }
    const char* get() const { return value ? value->c_str() : nullptr; }
    std::optional<std::string> value;
};
struct Variables {
    Variable platform{"QT_QPA_PLATFORM"}, display{"DISPLAY"}, wayland{"WAYLAND_DISPLAY"};
    std::string program;
};
std::optional<Variables> g_variables;

QString variable(const char* name, const char* value) {
    return QString::fromLatin1(name) + u'=' + QString::fromLocal8Bit(value);
}

// The lines, whole, as translators see them: %1 is the program's name.
constexpr const char* kContext = "platform::DisplayNeeded";
const char* const kPlatformFailed =
    QT_TRANSLATE_NOOP("platform::DisplayNeeded",
                      "%1 needs a graphical desktop: the platform %2 could not be started.");
const char* const kNoneAnswersEither = QT_TRANSLATE_NOOP(
    "platform::DisplayNeeded", "%1 needs a graphical desktop: no display answers at %2 nor at %3.");
const char* const kNoneAnswers = QT_TRANSLATE_NOOP(
    "platform::DisplayNeeded", "%1 needs a graphical desktop: no display answers at %2.");
const char* const kNeitherSet =
    QT_TRANSLATE_NOOP("platform::DisplayNeeded",
                      "%1 needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set.");
const char* const kNotSet =
    QT_TRANSLATE_NOOP("platform::DisplayNeeded", "%1 needs a graphical desktop: %2 is not set.");

void watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(g_mutex);
    if (!g_watching) {
        lock.unlock();
        // The lock is released first, so the previous handler runs without holding it.
        g_previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        // The only fatal end while the application object is made: no
        // platform could be started.
        // Read only now: a program that starts normally never loads it.
        QTranslator translator;
        loadSessionTranslation(translator,
                               core::uiLanguage(core::localeVariablesFromEnvironment()));
        const std::string line =
            noDisplayLine(g_variables->platform.get(), g_variables->display.get(),
                          g_variables->wayland.get(), g_variables->program, &translator);
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        // _Exit returns to no one and runs no destructors or exit handlers, so the toolkit's own
        // abort and core dump never follow.
        std::_Exit(1);
    }
    // The category is copied into a string, and null becomes "", because the message is passed on
    // only after this call has returned.
    g_held.push_back({type, context.category ? context.category : "", text});
}

} // namespace

std::string noDisplayLine(const char* platform, const char* display, const char* waylandDisplay,
                          const std::string& program, const QTranslator* translator) {
    // Falls back to the English source text when there is no translator or it has no entry. Only
    // %1 is filled here, which leaves %2 and %3 for the caller.
    const auto line = [&](const char* text) {
        QString translated = translator ? translator->translate(kContext, text) : QString();
        if (translated.isEmpty())
            translated = QString::fromUtf8(text);
        return translated.arg(QString::fromStdString(program));
    };
    const auto done = [](const QString& text) { return text.toStdString(); };
    const std::string chosen = platform ? platform : "";
    // An unset variable allows both platforms, and "wayland;xcb" also allows both. "offscreen"
    // allows neither, so the line names the platform that failed.
    const bool x11 = chosen.empty() || chosen.find("xcb") != std::string::npos;
    const bool wayland = chosen.empty() || chosen.find("wayland") != std::string::npos;
    if (!x11 && !wayland)
        return done(line(kPlatformFailed).arg(variable("QT_QPA_PLATFORM", platform)));
    // A variable counts only if its platform is allowed and it is non-empty. With
    // QT_QPA_PLATFORM="wayland", DISPLAY=":0" is ignored.
    const bool hasDisplay = x11 && display && *display;
    const bool hasWayland = wayland && waylandDisplay && *waylandDisplay;
    if (hasDisplay && hasWayland)
        return done(
            line(kNoneAnswersEither)
                .arg(variable("WAYLAND_DISPLAY", waylandDisplay), variable("DISPLAY", display)));
    if (hasDisplay)
        return done(line(kNoneAnswers).arg(variable("DISPLAY", display)));
    if (hasWayland)
        return done(line(kNoneAnswers).arg(variable("WAYLAND_DISPLAY", waylandDisplay)));
    // Both platforms are allowed, but neither variable is set.
    if (x11 && wayland)
        return done(line(kNeitherSet));
    // Only one platform is allowed, and its variable is unset or empty.
    return done(line(kNotSet).arg(QLatin1String(x11 ? "DISPLAY" : "WAYLAND_DISPLAY")));
}

bool loadSessionTranslation(QTranslator& translator, const std::string& language) {
    // The English lines are the source texts, so the translator stays empty and line() uses them
    // as they are.
    if (language == "en")
        return true;
    return translator.load(
        QStringLiteral(":/i18n/qirazo-session_%1.qm").arg(QString::fromStdString(language)));
}

DisplayNeeded::DisplayNeeded(std::string program) {
    const std::lock_guard lock(g_mutex);
    // Reads QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY now, as the handler will need them.
    g_variables.emplace();
    g_variables->program = std::move(program);
    g_watching = true;
    // Installed under the lock, so a message from another thread waits in watch until g_previous
    // is set.
    g_previous = qInstallMessageHandler(watch);
}

DisplayNeeded::~DisplayNeeded() {
    opened();
}

void DisplayNeeded::opened() {
    std::vector<Held> held;
    {
        const std::lock_guard lock(g_mutex);
        // A second call, such as the destructor after an explicit opened(), stops here, so the
        // held messages are passed on once.
        if (!g_watching)
            return;
        g_watching = false;
        held = std::exchange(g_held, {});
        qInstallMessageHandler(g_previous);
    }
    // Passed on outside the lock, to the handler that is installed again. Only the category
    // survives; file, line and function are not kept.
    for (const Held& h : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.c_str());
        g_previous(h.type, context, h.text);
    }
}

} // namespace platform
