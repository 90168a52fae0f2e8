<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>voice::Capture</name>
    <message>
        <source>No sound server answers, so there is no microphone to record from.</source>
        <translation>لا يستجيب أي خادم صوت، فلا يوجد ميكروفون يمكن التسجيل منه.</translation>
    </message>
    <message>
        <source>No input device: connect a microphone (or choose one in the sound settings) to record.</source>
        <translation>لا يوجد جهاز إدخال: صِل ميكروفونًا (أو اختر واحدًا في إعدادات الصوت) لتتمكّن من التسجيل.</translation>
    </message>
</context>
<context>
    <name>voice::LetterTile</name>
    <message>
        <source>your voice</source>
        <comment>the mark of a letter recorded by the user</comment>
        <translation>بصوتك</translation>
    </message>
    <message>
        <source>%1, your voice</source>
        <translation>%1، بصوتك</translation>
    </message>
    <message>
        <source>%1, shipped voice</source>
        <translation>%1، بالصوت الأصلي</translation>
    </message>
</context>
<context>
    <name>voice::VoiceWindow</name>
    <message>
        <source>QIRAZO voice</source>
        <translation>قيرازو بصوتك</translation>
    </message>
    <message>
        <source>Choose a letter, press Record and say it. Keep the take you like: QIRAZO then plays your voice for that letter.</source>
        <translation>اختر حرفًا، ثم اضغط «سجّل» وانطقه. احتفظ بالتسجيل الذي يعجبك، فيُسمِع قيرازو صوتك لهذا الحرف.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>سجّل</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>أوقف</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>استمع</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>احتفظ</translation>
    </message>
    <message>
        <source>Back to the shipped voice</source>
        <translation>عُد إلى الصوت الأصلي</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>مستوى صوت الميكروفون</translation>
    </message>
    <message>
        <source>Recording %1: say the letter, then press Stop.</source>
        <translation>جارٍ تسجيل %1: انطق الحرف، ثم اضغط «أوقف».</translation>
    </message>
    <message>
        <source>%1 is played in your voice.</source>
        <translation>يُسمَع الحرف %1 بصوتك.</translation>
    </message>
    <message>
        <source>%1 is played in the shipped voice.</source>
        <translation>يُسمَع الحرف %1 بالصوت الأصلي.</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>أعد التسجيل</translation>
    </message>
    <message>
        <source>Your recordings cannot be saved in %1.</source>
        <translation>لا يمكن حفظ تسجيلاتك في %1.</translation>
    </message>
    <message>
        <source>Trimming and saving the take...</source>
        <translation>جارٍ قصّ التسجيل وحفظه…</translation>
    </message>
    <message>
        <source>The take could not be saved: %1</source>
        <translation>تعذّر حفظ التسجيل: %1</translation>
    </message>
    <message>
        <source>Nothing was heard in that take. Record again, a little closer to the microphone.</source>
        <translation>لم يُسمَع شيء في هذا التسجيل. أعد التسجيل واقترب قليلًا من الميكروفون.</translation>
    </message>
    <message>
        <source>The take was stopped after one minute and kept up to there.</source>
        <translation>توقّف التسجيل بعد دقيقة واحدة، وحُفظ ما سُجّل حتى تلك اللحظة.</translation>
    </message>
    <message>
        <source>Listen to the take, then keep it or record again.</source>
        <translation>استمع إلى التسجيل، ثم احتفظ به أو أعد التسجيل.</translation>
    </message>
    <message>
        <source>Nothing can be heard: no sound server answers.</source>
        <translation>تعذّر تشغيل الصوت: لا يستجيب أي خادم صوت.</translation>
    </message>
    <message>
        <source>The take could not be kept in %1.</source>
        <translation>تعذّر الاحتفاظ بالتسجيل في %1.</translation>
    </message>
    <message>
        <source>Kept: QIRAZO now plays your voice for %1.</source>
        <translation>تم الاحتفاظ بالتسجيل: صار قيرازو يُسمِع صوتك للحرف %1.</translation>
    </message>
    <message>
        <source>Your recording could not be removed from %1.</source>
        <translation>تعذّرت إزالة تسجيلك من %1.</translation>
    </message>
    <message>
        <source>%1 is played in the shipped voice again.</source>
        <translation>عاد الحرف %1 يُسمَع بالصوت الأصلي.</translation>
    </message>
</context>
</TS>
