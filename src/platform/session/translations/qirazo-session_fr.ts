<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>platform::DisplayNeeded</name>
    <message>
        <source>%1 needs a graphical desktop: the platform %2 could not be started.</source>
        <translation>%1 a besoin d’un bureau graphique&#xa0;: la plateforme %2 n’a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop: no display answers at %2 nor at %3.</source>
        <translation>%1 a besoin d’un bureau graphique&#xa0;: aucun affichage ne répond à %2 ni à %3.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop: no display answers at %2.</source>
        <translation>%1 a besoin d’un bureau graphique&#xa0;: aucun affichage ne répond à %2.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>%1 a besoin d’un bureau graphique&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop: %2 is not set.</source>
        <translation>%1 a besoin d’un bureau graphique&#xa0;: %2 n’est pas défini.</translation>
    </message>
</context>
</TS>
