<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Chop Usage</name>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Usage: mirelchop [options] &lt;file&gt; [..&lt;file&gt;] [&lt;dir&gt;]
</source>
        <translation>Aufruf: mirelchop [Optionen] &lt;Datei&gt; [..&lt;Datei&gt;] [&lt;Verz&gt;]
</translation>
    </message>
    <message>
        <source> &lt;file&gt;     : ada source file to split.
</source>
        <translation> &lt;Datei&gt;    : zu zerlegende Ada-Quelldatei.
</translation>
    </message>
    <message>
        <source> &lt;dir&gt;      : output directory (default: working directory).
</source>
        <translation> &lt;Verz&gt;     : Ausgabeverzeichnis (Standard: Arbeitsverzeichnis).
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Optionen:
</translation>
    </message>
    <message>
        <source> -v,-version: print version informations.
</source>
        <translation> -v,-version: Versionsinformationen ausgeben.
</translation>
    </message>
    <message>
        <source> -l         : print on stdout generated file name only.
</source>
        <translation> -l         : nur die Namen der erzeugten Dateien ausgeben.
</translation>
    </message>
    <message>
        <source> -w         : allow file overwrite.
</source>
        <translation> -w         : Überschreiben von Dateien erlauben.
</translation>
    </message>
    <message>
        <source> -n &lt;naming&gt;: force naming convention (see below).
</source>
        <translation> -n &lt;Schema&gt;: Namenskonvention festlegen (siehe unten).
</translation>
    </message>
    <message>
        <source>Current %1 chop naming is &quot;%2&quot;
</source>
        <comment>%1 is &apos;default&apos; or &apos;MIRELCHOP&apos;, %2 is a string</comment>
        <translation>Aktuelle Namenskonvention (%1): &quot;%2&quot;
</translation>
    </message>
    <message>
        <source>You can use MIRELCHOP environment variable to change default naming convention.
</source>
        <translation>Die Umgebungsvariable MIRELCHOP ändert die voreingestellte Namenskonvention.
</translation>
    </message>
    <message>
        <source>Supported naming conventions are: &quot;GNAT&quot;, &quot;VESK&quot; 
</source>
        <comment>GNAT and VESK are ada compiler name</comment>
        <translation>Unterstützte Namenskonventionen: &quot;GNAT&quot;, &quot;VESK&quot; 
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Warning: can&apos;t open log file &quot;%1&quot;, no log is written.
</source>
        <comment>%1 is a file name</comment>
        <translation>Warnung: Protokolldatei &quot;%1&quot; kann nicht geöffnet werden, es wird kein Protokoll geschrieben.
</translation>
    </message>
    <message>
        <source>Warning: the message catalogue &quot;%1&quot; is damaged, it is not used.
</source>
        <comment>%1 is a file name</comment>
        <translation>Warnung: der Meldungskatalog &quot;%1&quot; ist beschädigt und wird nicht verwendet.
</translation>
    </message>
    <message>
        <source>Error: missing parameter for option &quot;%1&quot;
</source>
        <comment>%1 is an option</comment>
        <translation>Fehler: Parameter für Option &quot;%1&quot; fehlt
</translation>
    </message>
    <message>
        <source>Error: missing source file.
</source>
        <translation>Fehler: keine Quelldatei angegeben.
</translation>
    </message>
    <message>
        <source>Error: can&apos;t stat file &apos;%1&apos;</source>
        <comment>%1 is a file name</comment>
        <translation>Fehler: Datei &apos;%1&apos; kann nicht untersucht werden</translation>
    </message>
    <message>
        <source>Error : unknown naming convention (%1)
</source>
        <comment>%1 is a string</comment>
        <translation>Fehler: unbekannte Namenskonvention (%1)
</translation>
    </message>
    <message>
        <source>Error : unknown Ada revision (%1) in %2, use 95, 2005, 2012 or 2022
</source>
        <comment>%1 is the value given, %2 the environment variable&apos;s name</comment>
        <translation>Fehler: unbekannte Ada-Revision (%1) in %2, erlaubt sind 95, 2005, 2012 oder 2022
</translation>
    </message>
    <message>
        <source>Error : can&apos;t open file &quot;%1&quot;
</source>
        <comment>%1 is a afile name</comment>
        <translation>Fehler: Datei &quot;%1&quot; kann nicht geöffnet werden
</translation>
    </message>
    <message>
        <source>Error %1:%2: operator not allowed at library level
</source>
        <comment>%1 is a file name, %2 a line number</comment>
        <translation>Fehler %1:%2: Operator auf Bibliotheksebene nicht erlaubt
</translation>
    </message>
    <message>
        <source>%1:%2:%3: Syntax error while analysing, can&apos;t continue.
</source>
        <comment>%1 is a file name, %2 and %3 line and column numbers</comment>
        <translation>%1:%2:%3: Syntaxfehler bei der Analyse, Abbruch.
</translation>
    </message>
    <message>
        <source>Note: &quot;%1&quot; reads as Ada 2022, which allows what stands at %2:%3; set %4=2022 to chop it so.
</source>
        <comment>%1 is a file name, %2 and %3 line and column numbers, %4 an environment variable&apos;s name</comment>
        <translation>Hinweis: &quot;%1&quot; lässt sich als Ada 2022 lesen, das zulässt, was bei %2:%3 steht; mit %4=2022 wird es so zerlegt.
</translation>
    </message>
    <message>
        <source>Note: &quot;%1&quot; is nested too deeply at %2:%3 for an Ada 95 reading; set %4=2022 to chop it with a deeper parse stack.
</source>
        <comment>%1 is a file name, %2 and %3 line and column numbers, %4 an environment variable&apos;s name</comment>
        <translation>Hinweis: &quot;%1&quot; ist bei %2:%3 für ein Lesen als Ada 95 zu tief verschachtelt; mit %4=2022 wird es mit einem tieferen Analysestapel zerlegt.
</translation>
    </message>
    <message>
        <source>Note: %1 expected to close the %2 of line %3, found %4.
</source>
        <comment>%1 is the end of a construct as Ada writes it (end if;), %2 the reserved word that opened it, %3 a line number, %4 the token found instead</comment>
        <translation>Hinweis: %1 wird erwartet, um das %2 aus Zeile %3 abzuschließen; gefunden: %4.
</translation>
    </message>
    <message>
        <source>Note: %1 is missing at %2:%3, before %4.
</source>
        <comment>%1 is the token missing, %2 and %3 line and column numbers, %4 the token found after them</comment>
        <translation>Hinweis: bei %2:%3 fehlt %1; danach folgt %4.
</translation>
    </message>
    <message>
        <source>Note: found %1 where %2 is expected.
</source>
        <comment>%1 is the token found, %2 the only one allowed there</comment>
        <translation>Hinweis: gefunden: %1; erwartet wird %2.
</translation>
    </message>
    <message>
        <source>Note: found %1 where one of %2 is expected.
</source>
        <comment>%1 is the token found, %2 the tokens allowed there, separated by commas</comment>
        <translation>Hinweis: gefunden: %1; erwartet wird eines von: %2.
</translation>
    </message>
    <message>
        <source>Note: %1 is not expected here.
</source>
        <comment>%1 is the token found</comment>
        <translation>Hinweis: %1 kommt hier unerwartet.
</translation>
    </message>
    <message>
        <source>an identifier</source>
        <comment>a token in the note after a syntax error</comment>
        <translation>ein Bezeichner</translation>
    </message>
    <message>
        <source>a numeric literal</source>
        <comment>a token in the note after a syntax error</comment>
        <translation>ein numerisches Literal</translation>
    </message>
    <message>
        <source>a string literal</source>
        <comment>a token in the note after a syntax error</comment>
        <translation>ein Zeichenkettenliteral</translation>
    </message>
    <message>
        <source>a character literal</source>
        <comment>a token in the note after a syntax error</comment>
        <translation>ein Zeichenliteral</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <comment>a token in the note after a syntax error</comment>
        <translation>das Dateiende</translation>
    </message>
    <message>
        <source>%1:%2:%3: Construct nested too deeply, can&apos;t continue.
</source>
        <comment>%1 is a file name, %2 and %3 line and column numbers</comment>
        <translation>%1:%2:%3: Konstrukt zu tief verschachtelt, Abbruch.
</translation>
    </message>
    <message>
        <source>Error: the original text of &quot;%1&quot; is kept in &quot;%2&quot;.
</source>
        <comment>%1 and %2 are file names</comment>
        <translation>Fehler: der ursprüngliche Text von &quot;%1&quot; bleibt in &quot;%2&quot; erhalten.
</translation>
    </message>
    <message>
        <source>Error : can&apos;t write &quot;%1&quot;, cannot continue.
</source>
        <comment>%1 is a file name</comment>
        <translation>Fehler: &quot;%1&quot; kann nicht geschrieben werden, Abbruch.
</translation>
    </message>
    <message>
        <source>Error: &quot;%1&quot; changed while it was being chopped, no unit file is written from it.
</source>
        <comment>%1 is a file name</comment>
        <translation>Fehler: &quot;%1&quot; wurde während des Zerlegens geändert, es wird keine Unit-Datei daraus geschrieben.
</translation>
    </message>
    <message>
        <source>Warning: the log file &quot;%1&quot; is a source or a unit file of this run, no log is written.
</source>
        <comment>%1 is a file name</comment>
        <translation>Warnung: Protokolldatei &quot;%1&quot; ist eine Quelle oder eine Unit-Datei dieses Laufs, es wird kein Protokoll geschrieben.
</translation>
    </message>
    <message>
        <source>Error: can&apos;t read source file &quot;%1&quot;
</source>
        <comment>%1 is a file name</comment>
        <translation>Fehler: Quelldatei &quot;%1&quot; kann nicht gelesen werden
</translation>
    </message>
    <message>
        <source>Error:&quot;%1&quot; already exist, use -w to overwrite.
</source>
        <comment>%1 is a file name</comment>
        <translation>Fehler: &quot;%1&quot; existiert bereits, zum Überschreiben -w angeben.
</translation>
    </message>
    <message>
        <source>Note: &quot;%1&quot; was written by an earlier unit of this run: the source holds two units of that name.
</source>
        <comment>%1 is a file name</comment>
        <translation>Hinweis: &quot;%1&quot; wurde in diesem Lauf von einer früheren Einheit geschrieben: die Quelle enthält zwei Einheiten dieses Namens.
</translation>
    </message>
    <message>
        <source>Error : Can&apos;t open &quot;%1&quot; for writting, cannot continue.
</source>
        <comment>%1 is a file name</comment>
        <translation>Fehler: &quot;%1&quot; kann nicht zum Schreiben geöffnet werden, Abbruch.
</translation>
    </message>
    <message>
        <source>Error : can&apos;t open file &quot;%1&quot; for chopping.
</source>
        <comment>%1 is a file name</comment>
        <translation>Fehler: Datei &quot;%1&quot; kann zum Zerlegen nicht geöffnet werden.
</translation>
    </message>
    <message>
        <source>Error: can&apos;t open temporary file &quot;%1&quot;
</source>
        <comment>%1 is a file name</comment>
        <translation>Fehler: temporäre Datei &quot;%1&quot; kann nicht geöffnet werden
</translation>
    </message>
    <message>
        <source>Error: writing temporary file.
</source>
        <translation>Fehler beim Schreiben der temporären Datei.
</translation>
    </message>
    <message>
        <source>Error: can&apos;t remove temporary file.
</source>
        <translation>Fehler: temporäre Datei kann nicht entfernt werden.
</translation>
    </message>
    <message>
        <source>Error: the unit file &quot;%1&quot; would replace &quot;%2&quot;, a source still to be chopped; nothing is written there.
</source>
        <comment>%1 and %2 are file names</comment>
        <translation>Fehler: die Unit-Datei &quot;%1&quot; würde &quot;%2&quot; ersetzen, eine noch zu zerlegende Quelle; dort wird nichts geschrieben.
</translation>
    </message>
    <message>
        <source>Error: the unit file &quot;%1&quot; would replace &quot;%2&quot;, the only text of a unit chopped from it; nothing is written there.
</source>
        <comment>%1 and %2 are file names</comment>
        <translation>Fehler: die Unit-Datei &quot;%1&quot; würde &quot;%2&quot; ersetzen, den einzigen Text einer daraus zerlegten Unit; dort wird nichts geschrieben.
</translation>
    </message>
    <message>
        <source>Warning: the unit file &quot;%1&quot; is written twice, the later unit replaces the earlier one.
</source>
        <comment>%1 is a file name</comment>
        <translation>Warnung: die Unit-Datei &quot;%1&quot; wird zweimal geschrieben, die spätere Unit ersetzt die frühere.
</translation>
    </message>
    <message>
        <source>Error: can&apos;t write to standard output, its text is incomplete.
</source>
        <translation>Fehler: die Standardausgabe kann nicht geschrieben werden, ihr Text ist unvollständig.
</translation>
    </message>
    <message>
        <source>Error : unknown word &quot;%1&quot; in %2
</source>
        <comment>%1 is the word, %2 an environment variable&apos;s name</comment>
        <translation>Fehler: unbekanntes Wort &quot;%1&quot; in %2
</translation>
    </message>
    <message>
        <source>Note: &quot;%1&quot; is taken as a file name; as an option it belongs in %2.
</source>
        <comment>%1 is a command-line word, %2 an environment variable&apos;s name</comment>
        <translation>Hinweis: &quot;%1&quot; wird als Dateiname genommen; als Option gehört es in %2.
</translation>
    </message>
    <message>
        <source>Note: &quot;%1&quot; is taken as a file name, as it is no option.
</source>
        <comment>%1 is a command-line word</comment>
        <translation>Hinweis: &quot;%1&quot; wird als Dateiname genommen, da es keine Option ist.
</translation>
    </message>
    <message>
        <source>Note: with two or more file words, the last one is taken as the output directory when it is one.
</source>
        <translation>Hinweis: Bei zwei oder mehr Dateiwörtern wird das letzte als Ausgabeverzeichnis genommen, wenn es eines ist.
</translation>
    </message>
    <message>
        <source>Error: %1 of %2 sources were not chopped.
</source>
        <comment>%1 and %2 are numbers</comment>
        <translation>Fehler: %1 von %2 Quelldateien wurden nicht zerlegt.
</translation>
    </message>
    <message>
        <source>Note: %1 of them read as Ada 2022; set %2=2022 to chop them so.
</source>
        <comment>%1 is a number, %2 an environment variable&apos;s name</comment>
        <translation>Hinweis: %1 davon lassen sich als Ada 2022 lesen; mit %2=2022 werden sie so zerlegt.
</translation>
    </message>
    <message>
        <source>Reason: %1.
</source>
        <comment>%1 is why a file could not be opened</comment>
        <translation>Grund: %1.
</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>sie ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>a part of its path is no directory</source>
        <translation>ein Teil ihres Pfades ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>ihr Name ist zu lang</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>another file took its name again and again</source>
        <translation>eine andere Datei nahm immer wieder ihren Namen ein</translation>
    </message>
</context>
<context>
    <name>Fatal Error</name>
    <message>
        <source>
Fatal Error: cannot allocate %1 bytes
</source>
        <comment>%1 is the unallocatable size (a number)</comment>
        <translation>
Schwerer Fehler: %1 Bytes können nicht belegt werden
</translation>
    </message>
</context>
<context>
    <name>Internal Error</name>
    <message>
        <source>Internal Error : unit %1 have no end position.
</source>
        <comment>%1 is an ada unit name</comment>
        <translation>Interner Fehler: Einheit %1 hat keine Endposition.
</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Chopped %1 files.
</source>
        <comment>%1 is a number</comment>
        <translation>%1 Dateien zerlegt.
</translation>
    </message>
    <message>
        <source>Writting %1
</source>
        <comment>%1 is a file name</comment>
        <translation>Schreibe %1
</translation>
    </message>
    <message>
        <source>Waiting for &quot;%1&quot;, which another run holds locked...
</source>
        <comment>%1 is a file name</comment>
        <translation>Warten auf &quot;%1&quot;, das ein anderer Lauf gesperrt hält...
</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Build Number: </source>
        <translation>Build-Nummer: </translation>
    </message>
    <message>
        <source>   Date : %1 %2
</source>
        <comment>%1 is an ISO date string, %2 an ISO hour</comment>
        <translation>  Datum : %1 %2
</translation>
    </message>
    <message>
        <source>     OS : %1
</source>
        <comment>%1 is an operating system name</comment>
        <translation> System : %1
</translation>
    </message>
</context>
</TS>
