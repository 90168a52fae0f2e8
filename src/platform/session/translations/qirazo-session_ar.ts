<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>platform::DisplayNeeded</name>
    <message>
        <source>%1 needs a graphical desktop: the platform %2 could not be started.</source>
        <translation>يحتاج %1 إلى سطح مكتب رسومي: تعذّر تشغيل المنصة %2.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop: no display answers at %2 nor at %3.</source>
        <translation>يحتاج %1 إلى سطح مكتب رسومي: لا تستجيب أي شاشة عند %2 ولا عند %3.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop: no display answers at %2.</source>
        <translation>يحتاج %1 إلى سطح مكتب رسومي: لا تستجيب أي شاشة عند %2.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>يحتاج %1 إلى سطح مكتب رسومي: لم يُضبط أيٌّ من المتغيّرين DISPLAY و WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop: %2 is not set.</source>
        <translation>يحتاج %1 إلى سطح مكتب رسومي: لم يُضبط المتغيّر %2.</translation>
    </message>
</context>
</TS>
