// The recorder's window in each of its languages, on the offscreen platform
// and without a sound server (PULSE_SERVER names none, so the window says so,
// in its language): its texts there, none left in English under French or
// Arabic, laid out right to left under Arabic, nothing cut off. Every text of
// the committed catalogues is looked up as the program looks it up, so a text
// the program would show in English fails here. A screenshot of each
// language goes to build/screenshots/voice_<lang>.png (or $SCREENSHOTS).

#include "support/qtprinters.h"

#include "core/letters.h"
#include "voice/language.h"
#include "voice/lettertile.h"
#include "voice/voicewindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>
#include <memory>
#include <string>

namespace {

template <typename T> T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QLatin1String(name));
    if (c == nullptr)
        qFatal("no child %s", name);
    return c;
}

// The window as a user of that language first sees it: أ chosen, ب recorded
// in the user's voice, and the window saying there is no sound server.
struct Shown {
    explicit Shown(const char* code) : language(code) {
        qputenv("PULSE_SERVER", QFile::encodeName(dir.path() + "/no-server"));
        language.install();
        const QString folder = dir.path() + "/recordings";
        QDir().mkpath(folder);
        QFile own(folder + "/b.wav");
        own.open(QIODevice::WriteOnly);
        window = std::make_unique<voice::VoiceWindow>(voice::UserRecordings(folder));
        window->show();
        said = QTest::qWaitFor([this] { return !status().isEmpty(); }, 10000);
        // The window settles to what its new line needs.
        QTest::qWait(200);
    }

    QString status() const { return child<QLabel>(*window, "status")->text(); }

    // Each text the window shows or gives assistive technology, by place.
    std::map<std::string, QString> texts() const {
        std::map<std::string, QString> t;
        t["title"] = window->windowTitle();
        t["intro"] = child<QLabel>(*window, "intro")->text();
        t["status"] = status();
        for (const char* b : {"record", "stop", "listen", "keep", "shipped"})
            t[b] = child<QPushButton>(*window, b)->text();
        t["level"] = child<QProgressBar>(*window, "level")->accessibleName();
        auto* own = child<voice::LetterTile>(*window, "letter2");
        t["mark"] = own->text().section(u'\n', 1);
        t["own voice"] = own->accessibleName();
        t["shipped voice"] = child<voice::LetterTile>(*window, "letter1")->accessibleName();
        return t;
    }

    QTemporaryDir dir;
    voice::Language language;
    std::unique_ptr<voice::VoiceWindow> window;
    bool said = false;
};

struct Message {
    QString context, source, comment;
};

// The texts of a committed catalogue, as lupdate found them in the sources.
std::vector<Message> catalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> out;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            m = {context, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            m.source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            m.comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            out.push_back(m);
    }
    return out;
}

QString sourcePath(const char* code) {
    return QStringLiteral(QIRAZO_SOURCE_DIR "/src/voice/translations/qirazo-voice_%1.ts")
        .arg(QLatin1String(code));
}

// Whether a text stands whole in its control at the size the window gave it.
void expectFits(QWidget& window) {
    const QSize size = window.size();
    EXPECT_GE(size.width(), window.minimumSizeHint().width());
    EXPECT_GE(size.height(), window.minimumSizeHint().height());
    for (QPushButton* b : window.findChildren<QPushButton*>())
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    for (voice::LetterTile* t : window.findChildren<voice::LetterTile*>()) {
        EXPECT_GE(t->width(), t->sizeHint().width()) << t->text().toStdString();
        EXPECT_GE(t->height(), t->sizeHint().height()) << t->text().toStdString();
    }
    for (QLabel* l : window.findChildren<QLabel*>()) {
        const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        EXPECT_GE(l->height(), needed) << l->text().toStdString();
        if (!l->wordWrap()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        }
        EXPECT_TRUE(window.rect().contains(QRect(l->mapTo(&window, QPoint()), l->size())))
            << l->text().toStdString();
    }
}

class RecorderLanguage : public testing::TestWithParam<const char*> {};

TEST_P(RecorderLanguage, SpeaksIt) {
    const std::string code = GetParam();
    std::map<std::string, QString> english;
    {
        Shown en("en");
        ASSERT_TRUE(en.said);
        english = en.texts();
    }
    Shown shown(GetParam());
    ASSERT_TRUE(shown.language.loaded()) << "no catalogue for " << code;
    ASSERT_TRUE(shown.said) << "the window says nothing";
    QWidget& w = *shown.window;

    for (const auto& [place, text] : shown.texts()) {
        EXPECT_FALSE(text.trimmed().isEmpty()) << place;
        if (code != "en") {
            EXPECT_NE(text, english[place]) << place << " left in English";
        }
    }
    // The letter is named by itself and its caption in every language.
    EXPECT_TRUE(shown.texts()["shipped voice"].contains(QStringLiteral("\u0623 (A)")))
        << shown.texts()["shipped voice"].toStdString();

    // Right to left under Arabic, as a whole: Record, the first button, at
    // the right; the letters from the right in every language.
    const bool rtl = code == "ar";
    EXPECT_EQ(w.layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const auto x = [&w](const char* name) {
        return child<QWidget>(w, name)->mapTo(&w, QPoint()).x();
    };
    EXPECT_EQ(x("record") > x("shipped"), rtl);
    EXPECT_GT(x("letter1"), x("letter2"));
    EXPECT_GT(x("letter1"), x("letter7"));

    expectFits(w);
    const QString dir = qEnvironmentVariable("SCREENSHOTS", QStringLiteral(QIRAZO_SCREENSHOTS));
    QDir().mkpath(dir);
    EXPECT_TRUE(
        w.grab().save(dir + QStringLiteral("/voice_%1.png").arg(QLatin1String(GetParam()))));

    // Every message of the catalogue, shown in the status line, stands whole
    // in it, the window growing as it must; the arguments are the longest
    // the window puts in (a folder path, a letter's name).
    if (code == "en")
        return;
    auto* status = child<QLabel>(w, "status");
    const std::vector<Message> messages = catalogue(sourcePath(GetParam()));
    ASSERT_FALSE(messages.empty()) << sourcePath(GetParam()).toStdString();
    for (const Message& m : messages) {
        const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(),
                         comment = m.comment.toUtf8();
        const QString text =
            QCoreApplication::translate(context.constData(), source.constData(),
                                        comment.isEmpty() ? nullptr : comment.constData());
        EXPECT_NE(text, m.source) << m.context.toStdString() << ": \"" << m.source.toStdString()
                                  << "\" is shown in English";
        status->setText(text.contains(u'%')
                            ? QString(text).replace(QStringLiteral("%1"),
                                                    shown.dir.path() + "/qirazo/recordings")
                            : text);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        EXPECT_GE(status->height(), status->heightForWidth(status->width()))
            << status->text().toStdString() << " is cut off";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RecorderLanguage, testing::Values("en", "fr", "ar"),
                         [](const auto& info) { return std::string(info.param); });

// A language the program has no catalogue for is not taken for a loaded one.
TEST(RecorderLanguage, UnknownIsNotLoaded) {
    EXPECT_FALSE(voice::Language("de").loaded());
    EXPECT_TRUE(voice::Language("en").loaded());
    EXPECT_EQ(voice::Language("fr").programName(), "QIRAZO voix");
    EXPECT_EQ(voice::Language("en").programName(), "QIRAZO voice");
}

} // namespace
