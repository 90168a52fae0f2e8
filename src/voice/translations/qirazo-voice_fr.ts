<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>voice::Capture</name>
    <message>
        <source>No sound server answers, so there is no microphone to record from.</source>
        <translation>Aucun serveur de son ne répond&#xa0;: il n’y a donc pas de micro pour enregistrer.</translation>
    </message>
    <message>
        <source>No input device: connect a microphone (or choose one in the sound settings) to record.</source>
        <translation>Aucune entrée audio&#xa0;: branchez un micro (ou choisissez-en un dans les réglages du son) pour enregistrer.</translation>
    </message>
</context>
<context>
    <name>voice::LetterTile</name>
    <message>
        <source>your voice</source>
        <comment>the mark of a letter recorded by the user</comment>
        <translation>votre voix</translation>
    </message>
    <message>
        <source>%1, your voice</source>
        <translation>%1, votre voix</translation>
    </message>
    <message>
        <source>%1, shipped voice</source>
        <translation>%1, voix d’origine</translation>
    </message>
</context>
<context>
    <name>voice::VoiceWindow</name>
    <message>
        <source>QIRAZO voice</source>
        <translation>QIRAZO voix</translation>
    </message>
    <message>
        <source>Choose a letter, press Record and say it. Keep the take you like: QIRAZO then plays your voice for that letter.</source>
        <translation>Choisissez une lettre, appuyez sur Enregistrer et prononcez-la. Gardez la prise qui vous plaît&#xa0;: QIRAZO fera alors entendre votre voix pour cette lettre.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Back to the shipped voice</source>
        <translation>Revenir à la voix d’origine</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Niveau du micro</translation>
    </message>
    <message>
        <source>Recording %1: say the letter, then press Stop.</source>
        <translation>Enregistrement de %1&#xa0;: prononcez la lettre, puis appuyez sur Arrêter.</translation>
    </message>
    <message>
        <source>%1 is played in your voice.</source>
        <translation>QIRAZO fait entendre %1 avec votre voix.</translation>
    </message>
    <message>
        <source>%1 is played in the shipped voice.</source>
        <translation>QIRAZO fait entendre %1 avec la voix d’origine.</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Enregistrer à nouveau</translation>
    </message>
    <message>
        <source>Your recordings cannot be saved in %1.</source>
        <translation>Vos enregistrements ne peuvent pas être sauvegardés dans %1.</translation>
    </message>
    <message>
        <source>Trimming and saving the take...</source>
        <translation>Découpage et sauvegarde de la prise…</translation>
    </message>
    <message>
        <source>The take could not be saved: %1</source>
        <translation>La prise n’a pas pu être sauvegardée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was heard in that take. Record again, a little closer to the microphone.</source>
        <translation>Rien n’a été entendu dans cette prise. Enregistrez à nouveau, un peu plus près du micro.</translation>
    </message>
    <message>
        <source>The take was stopped after one minute and kept up to there.</source>
        <translation>La prise a été arrêtée au bout d’une minute et gardée jusque-là.</translation>
    </message>
    <message>
        <source>Listen to the take, then keep it or record again.</source>
        <translation>Écoutez la prise, puis gardez-la ou enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Nothing can be heard: no sound server answers.</source>
        <translation>Impossible de rien faire entendre&#xa0;: aucun serveur de son ne répond.</translation>
    </message>
    <message>
        <source>The take could not be kept in %1.</source>
        <translation>La prise n’a pas pu être gardée dans %1.</translation>
    </message>
    <message>
        <source>Kept: QIRAZO now plays your voice for %1.</source>
        <translation>Gardée&#xa0;: QIRAZO fait désormais entendre votre voix pour %1.</translation>
    </message>
    <message>
        <source>Your recording could not be removed from %1.</source>
        <translation>Votre enregistrement n’a pas pu être retiré de %1.</translation>
    </message>
    <message>
        <source>%1 is played in the shipped voice again.</source>
        <translation>QIRAZO fait de nouveau entendre %1 avec la voix d’origine.</translation>
    </message>
</context>
</TS>
