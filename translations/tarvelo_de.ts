<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../app/help/aboutbox.cpp" line="66"/>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <location filename="../app/help/aboutbox.cpp" line="75"/>
        <source>Written by the Loan Tarvelo developers</source>
        <translation>Geschrieben von den Entwicklern von Loan Tarvelo</translation>
    </message>
    <message>
        <location filename="../app/help/aboutbox.cpp" line="79"/>
        <source>License GPLv3+: GNU GPL version 3 or later</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/scripted/cli.cpp" line="291"/>
        <source>Usage: tarvelo [FILE]
       tarvelo --data-folder [FILE]
       tarvelo [--data-folder] --batch STEP...
       tarvelo --help | --version

Loan Tarvelo, a mortgage calculator. With FILE, the window starts with that
loan file opened, as File &gt; Open does.

The program works in the current folder: the reports (tarvelo.html, refi.html,
payrep.html) are written there, and the banners (kyr1.txt to kyr4.bmp) and the
help pages (terms.html, help.html) are looked up there.
--data-folder works in a folder of the program&apos;s own instead, made when
missing: ~/.local/share/Tarvelo ($XDG_DATA_HOME/Tarvelo when that is set).
The desktop launcher starts the program so, keeping the reports out of the
home folder. Help pages not found there come from the installed copies.

--batch runs the steps in order on a window that is never shown, in the
working directory, where the reports land as they do from the window:
  --new                    File &gt; New
  --open FILE              File &gt; Open, the dialog answered with FILE
  --save FILE              File &gt; Save As, the dialog answered with FILE
  --set FIELD=TEXT         select the field&apos;s text and type TEXT over it
                           (an empty TEXT deletes the selection)
  --check FIELD=on|off     click the check box when its state differs
  --choose FIELD=TEXT      choose the entry TEXT of the field&apos;s list
  --mode schedule|refinance  click the mode&apos;s radio button
  --view full|summary      View &gt; Full Amortization or Summary
  --calculate              the toolbar&apos;s Calculate
  --calculate-menu         Edit &gt; Calculate Amortization
  --print-report PDF       the toolbar&apos;s Print, printed to the file PDF
  --print-sheet PDF        File &gt; Print, printed to the file PDF
  --export-csv FILE        File &gt; Export Schedule as CSV
  --export-chart FILE      File &gt; Export Chart: the At a Glance charts as a
                           PNG or SVG picture, by FILE&apos;s extension
  --glance                 print the At a Glance figures as name=value lines
  --get FIELD              print the field&apos;s text (check boxes: on/off)
  --readback FIELD         print the number the field&apos;s text is read as and
                           &apos;whole&apos;, or &apos;fallback&apos; when only its leading digits
                           count; &apos;too-large&apos; for a number too large to hold

The dated plan, seeded from the schedule worksheet&apos;s term, rate, canadian,
amount, currBalance and extraMonthly at its first step (first payment: the
first day of next month; monthly; lender rounding):
  --plan FILE              load a plan file (*.loanplan), loan and events
  --plan-save FILE         save the plan to a plan file
  --plan-start YYYY-MM-DD  the first payment date
  --plan-frequency F       monthly, semi-monthly, biweekly, weekly,
                           accelerated-biweekly or accelerated-weekly
  --plan-rounding R        lender or exact
  --plan-lump DATE=AMOUNT[:shorten|:lower]  a lump sum
  --plan-rate DATE=RATE[:keep-payment]      a new yearly rate
  --plan-extra DATE=AMOUNT[:UNTIL]  the extra paid with every payment from DATE
  --plan-payment DATE=AMOUNT        a new payment
  --plan-summary           print the plan&apos;s figures as name=value lines
  --plan-csv FILE          the dated schedule as CSV
  --plan-pdf FILE          the dated schedule printed to the PDF file FILE
  A plan that cannot be worked out is one line on standard error.

Fields: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/scripted/cli.cpp" line="353"/>
        <source>
  (check boxes: canadian, o_canadian, n_canadian; n_length is read only)

An error box the window would show is written to standard error as one line
and the run goes on; a step the window would end quietly ends quietly.
Exit status: 0 when the run ends; 1 when --choose names an entry that is not
in the list (the run stops there) or the data folder cannot be made; 2 for a
bad command line (nothing runs).
</source>
        <translation>
  (Ankreuzfelder: canadian, o_canadian, n_canadian; n_length ist nur lesbar)

Ein Fehlerfenster, das das Fenster zeigen würde, wird als eine Zeile auf die
Standardfehlerausgabe geschrieben, und der Lauf geht weiter; ein Schritt, den das
Fenster still beenden würde, endet still.
Rückgabewert: 0, wenn der Lauf endet; 1, wenn --choose einen Eintrag nennt, der nicht
in der Liste steht (der Lauf hält dort an), oder der Datenordner nicht angelegt
werden kann; 2 bei einer fehlerhaften Befehlszeile (nichts läuft).
</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <location filename="../app/desktop/datafolder.cpp" line="27"/>
        <source>no data folder is known for this user</source>
        <translation>für diesen Benutzer ist kein Datenordner bekannt</translation>
    </message>
    <message>
        <location filename="../app/desktop/datafolder.cpp" line="29"/>
        <source>cannot make the data folder </source>
        <translation>der Datenordner kann nicht angelegt werden: </translation>
    </message>
    <message>
        <location filename="../app/desktop/datafolder.cpp" line="32"/>
        <source>cannot work in the data folder </source>
        <translation>im Datenordner kann nicht gearbeitet werden: </translation>
    </message>
</context>
<context>
    <name>GlanceChart</name>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="115"/>
        <location filename="../app/glance/glancechart.cpp" line="121"/>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="238"/>
        <location filename="../app/glance/glancechart.cpp" line="241"/>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="240"/>
        <source>With extras</source>
        <translation>Mit Extras</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="246"/>
        <source>Without extras</source>
        <translation>Ohne Extras</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="257"/>
        <source>Paid each year</source>
        <translation>Jährlich gezahlt</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="258"/>
        <source>Paid every %1 years</source>
        <translation>Alle %1 Jahre gezahlt</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="261"/>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="263"/>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="279"/>
        <source>Running cost</source>
        <translation>Laufende Kosten</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="282"/>
        <source>Break-even</source>
        <translation>Gewinnschwelle</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="292"/>
        <source>Keep loan</source>
        <translation>Kredit behalten</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="297"/>
        <source>Refinance</source>
        <translation>Umschulden</translation>
    </message>
</context>
<context>
    <name>GlancePanel</name>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="90"/>
        <location filename="../app/glance/glancepanel.cpp" line="115"/>
        <source>At a Glance</source>
        <translation>Auf einen Blick</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="103"/>
        <source>At a Glance scroll area</source>
        <translation>Auf einen Blick, Bildlaufbereich</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="112"/>
        <source>At a Glance content</source>
        <translation>Auf einen Blick, Inhalt</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="117"/>
        <source>At a Glance title</source>
        <translation>Auf einen Blick, Titel</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="127"/>
        <source>No schedule</source>
        <translation>Kein Tilgungsplan</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="137"/>
        <source>With extras</source>
        <translation>Mit Extras</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="138"/>
        <source>With extras heading</source>
        <translation>Überschrift Mit Extras</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="139"/>
        <source>Without</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="140"/>
        <source>Without extras heading</source>
        <translation>Überschrift Ohne Extras</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="145"/>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="146"/>
        <source>Payments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="147"/>
        <source>Paid off in</source>
        <translation>Getilgt in</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="148"/>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="149"/>
        <source>Total paid</source>
        <translation>Gesamt gezahlt</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="155"/>
        <location filename="../app/glance/glancepanel.cpp" line="204"/>
        <source>%1 value</source>
        <translation>%1, Wert</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="158"/>
        <source>%1 without extras value</source>
        <translation>%1 ohne Extras, Wert</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="164"/>
        <location filename="../app/glance/glancepanel.cpp" line="165"/>
        <source>Yearly extra</source>
        <translation>Jährliches Extra</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="167"/>
        <source>Yearly extra value</source>
        <translation>Jährliches Extra, Wert</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="173"/>
        <location filename="../app/glance/glancepanel.cpp" line="174"/>
        <source>Interest saved</source>
        <translation>Gesparte Zinsen</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="176"/>
        <source>Interest saved value</source>
        <translation>Gesparte Zinsen, Wert</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="179"/>
        <location filename="../app/glance/glancepanel.cpp" line="180"/>
        <source>Time saved</source>
        <translation>Gesparte Zeit</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="182"/>
        <source>Time saved value</source>
        <translation>Gesparte Zeit, Wert</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="192"/>
        <source>Original loan total</source>
        <translation>Alter Kredit gesamt</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="193"/>
        <source>New loan total</source>
        <translation>Neuer Kredit gesamt</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="194"/>
        <source>Closing costs</source>
        <translation>Nebenkosten</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="195"/>
        <source>Amount put down</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="196"/>
        <source>Net saving</source>
        <translation>Nettoersparnis</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="197"/>
        <source>Monthly saving</source>
        <translation>Monatliche Ersparnis</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="198"/>
        <source>Break-even</source>
        <translation>Gewinnschwelle</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="209"/>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="233"/>
        <source>Balance chart</source>
        <translation>Diagramm Restschuld</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="235"/>
        <source>Paid each year chart</source>
        <translation>Diagramm Jährlich gezahlt</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="237"/>
        <source>Running cost chart</source>
        <translation>Diagramm Laufende Kosten</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="330"/>
        <source>not within the term</source>
        <translation>nicht in der Laufzeit</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="347"/>
        <source> more</source>
        <translation> mehr</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="471"/>
        <source>charts are written as .png or .svg files</source>
        <translation>Diagramme werden als .png- oder .svg-Dateien geschrieben</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="519"/>
        <source>the picture could not be made</source>
        <translation>das Bild konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../app/help/helpwindow.cpp" line="92"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../app/help/helpwindow.cpp" line="94"/>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <location filename="../app/help/helpwindow.cpp" line="100"/>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <location filename="../app/help/helpwindow.cpp" line="30"/>
        <source>The desktop could not open %1</source>
        <translation>Der Desktop konnte %1 nicht öffnen</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../app/main.cpp" line="148"/>
        <source>.
Reports are written to </source>
        <translation>.
Berichte werden stattdessen in </translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="150"/>
        <source> instead.</source>
        <translation> geschrieben.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/mainwindow.cpp" line="76"/>
        <location filename="../app/mainwindow.cpp" line="209"/>
        <source>Loan Tarvelo</source>
        <translation>Loan Tarvelo</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="96"/>
        <source>At a Glance</source>
        <translation>Auf einen Blick</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="110"/>
        <source>Cancel the calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="191"/>
        <source>Start a new loan</source>
        <translation>Einen neuen Kredit beginnen</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="192"/>
        <source>Open an existing loan</source>
        <translation>Einen vorhandenen Kredit öffnen</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="193"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="194"/>
        <source>Print an amorization report</source>
        <translation>Einen Tilgungsbericht drucken</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="196"/>
        <source>Save the loan</source>
        <translation>Den Kredit speichern</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="198"/>
        <source>Calculate</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="199"/>
        <source>Calculate the amortization (F9)</source>
        <translation>Den Tilgungsplan berechnen (F9)</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="213"/>
        <source>Should I Refinance?</source>
        <translation>Umschulden?</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="223"/>
        <source>More toolbar buttons</source>
        <translation>Weitere Werkzeugleistenknöpfe</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="236"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="238"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="239"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="240"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="242"/>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="245"/>
        <source>E&amp;xport Schedule as CSV…</source>
        <translation>&amp;Tilgungsplan als CSV exportieren…</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="247"/>
        <source>Export C&amp;hart…</source>
        <translation>Diagramm &amp;exportieren…</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="249"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="250"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="258"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="261"/>
        <source>&amp;Calculate Amortization</source>
        <translation>&amp;Tilgungsplan berechnen</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="263"/>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="266"/>
        <source>&amp;Full Amortization</source>
        <translation>&amp;Vollständiger Tilgungsplan</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="270"/>
        <source>Summary </source>
        <translation>Übersicht </translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="274"/>
        <source>At a &amp;Glance</source>
        <translation>&amp;Auf einen Blick</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="277"/>
        <source>&amp;Plan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="286"/>
        <source>&amp;T &amp;&amp; D</source>
        <translation>Be&amp;griffe</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="287"/>
        <source>Terms and Definitions</source>
        <translation>Begriffe und Definitionen</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="288"/>
        <source>&amp;Q &amp;&amp; A</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="289"/>
        <source>Questions and Answers</source>
        <translation>Fragen und Antworten</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="291"/>
        <source>&amp;About Tarvelo</source>
        <translation>Über Tar&amp;velo</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="292"/>
        <source>About Loan Tarvelo</source>
        <translation>Über Loan Tarvelo</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="298"/>
        <source>Calculate as the &amp;Toolbar Button</source>
        <translation>&amp;Wie die Werkzeugleiste berechnen</translation>
    </message>
    <message>
        <location filename="../app/mainwindowcommands.cpp" line="205"/>
        <source>Report: amortization schedule</source>
        <translation>Bericht: Tilgungsplan</translation>
    </message>
    <message>
        <location filename="../app/mainwindowcommands.cpp" line="206"/>
        <source>Report: refinance comparison</source>
        <translation>Bericht: Umschuldungsvergleich</translation>
    </message>
    <message>
        <location filename="../app/mainwindowcommands.cpp" line="273"/>
        <source>The report was not printed: the last calculation did not complete.</source>
        <translation>Der Bericht wurde nicht gedruckt: Die letzte Berechnung wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <location filename="../app/mainwindowcommands.cpp" line="302"/>
        <source>The schedule was not printed: the last calculation did not complete.</source>
        <translation>Der Tilgungsplan wurde nicht gedruckt: Die letzte Berechnung wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <location filename="../app/mainwindowcommands.cpp" line="343"/>
        <source>There is no schedule to export: the last calculation did not complete.</source>
        <translation>Es gibt keinen Tilgungsplan zum Exportieren: Die letzte Berechnung wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <location filename="../app/mainwindowcommands.cpp" line="381"/>
        <source>The banner&apos;s link &quot;%1&quot; was not opened: only http, https and mailto addresses are opened</source>
        <translation>Der Link „%1“ des Banners wurde nicht geöffnet: Nur http-, https- und mailto-Adressen werden geöffnet</translation>
    </message>
    <message>
        <location filename="../app/mainwindowglance.cpp" line="96"/>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>PageCalculation</name>
    <message>
        <location filename="../app/pagecalculation.cpp" line="23"/>
        <source>Calculating... press Esc to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/pagecalculation.cpp" line="97"/>
        <source>Calculation cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanScheduleModel</name>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="111"/>
        <source>+ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="111"/>
        <source>- %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../app/plan/planmodel.cpp" line="113"/>
        <source>%n payment(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="154"/>
        <source>Payment Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="156"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="158"/>
        <source>Payment</source>
        <translation type="unfinished">Rate</translation>
    </message>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="160"/>
        <source>Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="162"/>
        <source>Interest</source>
        <translation type="unfinished">Zinsen</translation>
    </message>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="164"/>
        <source>Principal</source>
        <translation type="unfinished">Tilgung</translation>
    </message>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="166"/>
        <source>Balance</source>
        <translation type="unfinished">Restschuld</translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="61"/>
        <source>Lump sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="63"/>
        <source>Rate change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="65"/>
        <source>Extra per payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="67"/>
        <source>Payment change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="109"/>
        <source>Loan Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="114"/>
        <source>&amp;File</source>
        <translation type="unfinished">&amp;Datei</translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="121"/>
        <source>&amp;Open Plan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="122"/>
        <source>&amp;Save Plan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="123"/>
        <source>&amp;Export Schedule as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="124"/>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="126"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="129"/>
        <source>&amp;Edit</source>
        <translation type="unfinished">&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="130"/>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="133"/>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="141"/>
        <source>Payment frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="142"/>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="142"/>
        <source>Semi-monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="142"/>
        <source>Biweekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="142"/>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="143"/>
        <source>Accelerated biweekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="143"/>
        <source>Accelerated weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="146"/>
        <location filename="../app/plan/planwindow.cpp" line="245"/>
        <source>Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="147"/>
        <source>As lenders do (to the cent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="147"/>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="150"/>
        <source>First payment date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="156"/>
        <source>&amp;Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="157"/>
        <source>First &amp;payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="158"/>
        <source>&amp;Rounding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="162"/>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="163"/>
        <location filename="../app/plan/planwindow.cpp" line="381"/>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="163"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="163"/>
        <source>Amount or rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="163"/>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="170"/>
        <source>Kind of event to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="173"/>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="175"/>
        <location filename="../app/plan/planwindow.cpp" line="413"/>
        <source>Add event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="176"/>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="178"/>
        <location filename="../app/plan/planwindow.cpp" line="422"/>
        <source>Remove event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="197"/>
        <source>Dated schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="198"/>
        <source>Enter on a year&apos;s line folds or unfolds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="205"/>
        <source>With the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="207"/>
        <source>Without it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="212"/>
        <source>Balance</source>
        <translation type="unfinished">Restschuld</translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="215"/>
        <source>Balance with and without the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="221"/>
        <source>Events (each from the first payment on or after its date):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="240"/>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="252"/>
        <source>First payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="322"/>
        <source>Payment %1, %2 payments, paid off %3 (without the plan %4).
Interest %5 (without the plan %6): %7 saved, %8 months sooner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="340"/>
        <source>No problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="432"/>
        <location filename="../app/plan/planwindow.cpp" line="436"/>
        <source>Open Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="445"/>
        <source>Save Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="453"/>
        <location filename="../app/plan/planwindow.cpp" line="462"/>
        <source>Export Schedule as CSV</source>
        <translation type="unfinished">Tilgungsplan als CSV exportieren</translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="454"/>
        <source>The plan has no schedule to export: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="467"/>
        <location filename="../app/plan/planwindow.cpp" line="477"/>
        <source>Print</source>
        <translation type="unfinished">Drucken</translation>
    </message>
    <message>
        <location filename="../app/plan/planwindow.cpp" line="468"/>
        <source>The plan has no schedule to print: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="24"/>
        <source>All files (*.*) (*)</source>
        <translation>Alle Dateien (*.*) (*)</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="80"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="81"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="82"/>
        <source>Export Schedule as CSV</source>
        <translation>Tilgungsplan als CSV exportieren</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="87"/>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="88"/>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="102"/>
        <source>Export Chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="119"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="123"/>
        <source>Replace the existing file?</source>
        <translation>Die vorhandene Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <location filename="../app/printcommands.cpp" line="110"/>
        <source>Could not put back the earlier %1: %2. It is kept as %3.</source>
        <translation>Die frühere %1 konnte nicht zurückgelegt werden: %2. Sie bleibt als %3 erhalten.</translation>
    </message>
    <message>
        <location filename="../app/printcommands.cpp" line="163"/>
        <source>Printing page %1 of %2</source>
        <translation>Seite %1 von %2 wird gedruckt</translation>
    </message>
    <message>
        <location filename="../app/printcommands.cpp" line="173"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../app/printcommands.cpp" line="204"/>
        <source>Printable report</source>
        <translation>Druckbarer Bericht</translation>
    </message>
</context>
<context>
    <name>ReadBackCue</name>
    <message>
        <location filename="../app/worksheets/readbackcue.cpp" line="33"/>
        <source>Too large a number to hold — calculations with it stop; type a smaller number</source>
        <translation>Zu große Zahl — Berechnungen damit halten an; eine kleinere Zahl eingeben</translation>
    </message>
    <message>
        <location filename="../app/worksheets/readbackcue.cpp" line="40"/>
        <source>Read as %1 — type a whole number: digits only, no thousands separators, no % or $</source>
        <translation>Gelesen als %1 — eine ganze Zahl eingeben: nur Ziffern, keine Tausendertrennzeichen, kein % oder $</translation>
    </message>
    <message>
        <location filename="../app/worksheets/readbackcue.cpp" line="45"/>
        <source>Read as %1 — type digits with one &apos;%2&apos;, no thousands separators, no % or $</source>
        <translation>Gelesen als %1 — Ziffern mit einem &apos;%2&apos; eingeben, keine Tausendertrennzeichen, kein % oder $</translation>
    </message>
    <message>
        <location filename="../app/worksheets/readbackcue.cpp" line="56"/>
        <source>Not read whole: </source>
        <translation>Nicht ganz gelesen: </translation>
    </message>
</context>
<context>
    <name>ReportArea</name>
    <message>
        <location filename="../app/reportarea.cpp" line="23"/>
        <source>Report area</source>
        <translation>Berichtsbereich</translation>
    </message>
    <message>
        <location filename="../app/reportarea.cpp" line="25"/>
        <location filename="../app/reportarea.cpp" line="29"/>
        <location filename="../app/reportarea.cpp" line="31"/>
        <location filename="../app/reportarea.cpp" line="38"/>
        <source>Report and </source>
        <translation>Bericht und </translation>
    </message>
    <message>
        <location filename="../app/reportarea.cpp" line="30"/>
        <source> tabs</source>
        <translation>, Reiter</translation>
    </message>
    <message>
        <location filename="../app/reportarea.cpp" line="33"/>
        <source> tab bar</source>
        <translation>, Reiterleiste</translation>
    </message>
    <message>
        <location filename="../app/reportarea.cpp" line="40"/>
        <source> divider</source>
        <translation>, Trenner</translation>
    </message>
    <message>
        <location filename="../app/reportarea.cpp" line="134"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>StalePageBar</name>
    <message>
        <location filename="../app/widgets/stalepagebar.cpp" line="23"/>
        <source>Page out of date</source>
        <translation>Seite veraltet</translation>
    </message>
    <message>
        <location filename="../app/widgets/stalepagebar.cpp" line="31"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../app/widgets/stalepagebar.cpp" line="39"/>
        <source>Page out of date message</source>
        <translation>Meldung Seite veraltet</translation>
    </message>
    <message>
        <location filename="../app/widgets/stalepagebar.cpp" line="41"/>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location filename="../app/widgets/stalepagebar.cpp" line="44"/>
        <source>Calculate the page again</source>
        <translation>Die Seite neu berechnen</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="29"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="36"/>
        <source>Enter the term of the loan in years</source>
        <translation>Die Laufzeit des Kredits in Jahren eingeben</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="30"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="75"/>
        <source>Enter the mortgage amount</source>
        <translation>Den Kreditbetrag eingeben</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="32"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="149"/>
        <source>The calculated monthly loan payment</source>
        <translation>Die berechnete monatliche Rate</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="33"/>
        <source>Enter the PMI Payment</source>
        <translation>Die PMI-Rate (Kreditversicherung) eingeben</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="41"/>
        <source>Original Loan Information</source>
        <translation>Angaben zum alten Kredit</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="46"/>
        <source>New Loan Information</source>
        <translation>Angaben zum neuen Kredit</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="52"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="29"/>
        <source>Te&amp;rm of Loan</source>
        <translation>La&amp;ufzeit</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="60"/>
        <source>Original term of loan</source>
        <translation>Laufzeit des alten Kredits</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="61"/>
        <source>Original loan: term in years</source>
        <translation>Alter Kredit: Laufzeit in Jahren</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="67"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="44"/>
        <source>&amp;Interest Rate</source>
        <translation>&amp;Zinssatz</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="75"/>
        <source>Original interest rate</source>
        <translation>Zinssatz des alten Kredits</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="76"/>
        <source>Original loan: interest rate</source>
        <translation>Alter Kredit: Zinssatz</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="83"/>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="183"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="60"/>
        <source>Canadian</source>
        <translation>Kanad.</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="86"/>
        <source>Original Canadian rate</source>
        <translation>Kanadischer Zins, alter Kredit</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="87"/>
        <source>Original loan: the rate is compounded twice a year</source>
        <translation>Alter Kredit: Zinsen werden halbjährlich verzinst</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="91"/>
        <source>Loan Amo&amp;unt</source>
        <translation>Kr&amp;editbetrag</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="99"/>
        <source>Original loan amount</source>
        <translation>Betrag des alten Kredits</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="100"/>
        <source>Original loan: loan amount</source>
        <translation>Alter Kredit: Kreditbetrag</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="106"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="142"/>
        <source>&amp;Payment</source>
        <translation>R&amp;ate</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="114"/>
        <source>Original monthly payment</source>
        <translation>Rate des alten Kredits</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="115"/>
        <source>Original loan: monthly payment</source>
        <translation>Alter Kredit: monatliche Rate</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="121"/>
        <source>P&amp;MI Payment</source>
        <translation>&amp;PMI-Rate</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="129"/>
        <source>Original PMI payment</source>
        <translation>PMI-Rate des alten Kredits</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="130"/>
        <source>Original loan: mortgage insurance payment</source>
        <translation>Alter Kredit: Rate der Kreditversicherung</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="136"/>
        <source>Payments Ma&amp;de</source>
        <translation>Gezahl&amp;te Raten</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="143"/>
        <source>Enter the number of payments made to date</source>
        <translation>Die Zahl der bisher gezahlten Raten eingeben</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="144"/>
        <source>Payments made</source>
        <translation>Gezahlte Raten</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="145"/>
        <source>Original loan: payments made to date</source>
        <translation>Alter Kredit: bisher gezahlte Raten</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="152"/>
        <source>Term &amp;of Loan</source>
        <translation>&amp;Laufzeit</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="160"/>
        <source>New term of loan</source>
        <translation>Laufzeit des neuen Kredits</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="161"/>
        <source>New loan: term in years</source>
        <translation>Neuer Kredit: Laufzeit in Jahren</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="167"/>
        <source>Intere&amp;st Rate</source>
        <translation>Z&amp;inssatz</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="175"/>
        <source>New interest rate</source>
        <translation>Zinssatz des neuen Kredits</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="176"/>
        <source>New loan: interest rate</source>
        <translation>Neuer Kredit: Zinssatz</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="186"/>
        <source>New Canadian rate</source>
        <translation>Kanadischer Zins, neuer Kredit</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="187"/>
        <source>New loan: the rate is compounded twice a year</source>
        <translation>Neuer Kredit: Zinsen werden halbjährlich verzinst</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="191"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="68"/>
        <source>&amp;Loan Amount</source>
        <translation>&amp;Kreditbetrag</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="199"/>
        <source>New loan amount</source>
        <translation>Betrag des neuen Kredits</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="200"/>
        <source>New loan: loan amount</source>
        <translation>Neuer Kredit: Kreditbetrag</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="206"/>
        <source>Pa&amp;yment</source>
        <translation>&amp;Rate</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="214"/>
        <source>New monthly payment</source>
        <translation>Rate des neuen Kredits</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="215"/>
        <source>New loan: monthly payment</source>
        <translation>Neuer Kredit: monatliche Rate</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="221"/>
        <source>PMI Payme&amp;nt</source>
        <translation>P&amp;MI-Rate</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="229"/>
        <source>New PMI payment</source>
        <translation>PMI-Rate des neuen Kredits</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="230"/>
        <source>New loan: mortgage insurance payment</source>
        <translation>Neuer Kredit: Rate der Kreditversicherung</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="236"/>
        <source>Do&amp;wn Payment</source>
        <translation>Anza&amp;hlung</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="243"/>
        <source>Enter the Amount used as a  Down Payment</source>
        <translation>Den Betrag der Anzahlung eingeben</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="244"/>
        <source>Down payment</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="245"/>
        <source>New loan: down payment</source>
        <translation>Neuer Kredit: Anzahlung</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="251"/>
        <source>&amp;Closing Cost</source>
        <translation>Nebenk&amp;osten</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="258"/>
        <source>Enter the Closing Cost of the Loan</source>
        <translation>Die Nebenkosten des Kredits eingeben</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="259"/>
        <source>Closing costs</source>
        <translation>Nebenkosten</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="260"/>
        <source>New loan: closing costs</source>
        <translation>Neuer Kredit: Nebenkosten</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="267"/>
        <source>Length of Loan</source>
        <translation>Haltedauer</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="274"/>
        <source>Select the length you plan on having the mortgage (Years).  Used to calculate how much saved for short term loans.</source>
        <translation>Wählen Sie, wie viele Jahre Sie den Kredit behalten wollen. Damit wird die Ersparnis bei kurzer Haltedauer berechnet.</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="276"/>
        <source>Length of new loan</source>
        <translation>Haltedauer des neuen Kredits</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="277"/>
        <source>New loan: years the loan is kept, equal to its term</source>
        <translation>Neuer Kredit: Jahre, die der Kredit gehalten wird, gleich seiner Laufzeit</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="37"/>
        <source>Term of loan</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="38"/>
        <source>Loan: term in years</source>
        <translation>Kredit: Laufzeit in Jahren</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="52"/>
        <source>Interest rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="53"/>
        <source>Loan: yearly interest rate in percent</source>
        <translation>Kredit: jährlicher Zinssatz in Prozent</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="63"/>
        <source>Canadian rate</source>
        <translation>Kanadischer Zins</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="64"/>
        <source>Loan: the rate is compounded twice a year</source>
        <translation>Kredit: Zinsen werden halbjährlich verzinst</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="76"/>
        <source>Loan amount</source>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="77"/>
        <source>Loan: amount borrowed</source>
        <translation>Kredit: geliehener Betrag</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="83"/>
        <source>Current &amp;Balance</source>
        <translation>&amp;Restschuld</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="93"/>
        <source>Enter the current balance of the loan</source>
        <translation>Die aktuelle Restschuld des Kredits eingeben</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="94"/>
        <source>Current balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="95"/>
        <source>Loan: balance still owed</source>
        <translation>Kredit: noch geschuldeter Betrag</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="101"/>
        <source>A&amp;dditional Payment</source>
        <translation>&amp;Sonderzahlung</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="106"/>
        <source>&amp;Monthly</source>
        <translation>&amp;Monatlich</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="116"/>
        <source>Enter the extra monthly payment</source>
        <translation>Die monatliche Sonderzahlung eingeben</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="117"/>
        <source>Additional monthly payment</source>
        <translation>Monatliche Sonderzahlung</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="118"/>
        <source>Loan: extra payment every month</source>
        <translation>Kredit: Sonderzahlung jeden Monat</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="124"/>
        <source>A&amp;nnually</source>
        <translation>&amp;Jährlich</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="134"/>
        <source>Enter the extra annual payment</source>
        <translation>Die jährliche Sonderzahlung eingeben</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="135"/>
        <source>Additional annual payment</source>
        <translation>Jährliche Sonderzahlung</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="136"/>
        <source>Loan: extra payment once a year</source>
        <translation>Kredit: Sonderzahlung einmal im Jahr</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="150"/>
        <source>Monthly payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="151"/>
        <source>Loan: calculated monthly payment</source>
        <translation>Kredit: berechnete monatliche Rate</translation>
    </message>
</context>
<context>
    <name>tarvelo::VersionText</name>
    <message>
        <location filename="../app/scripted/cli.cpp" line="367"/>
        <source>Copyright (C) 2026 The Loan Tarvelo developers
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 Die Entwickler von Loan Tarvelo
Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
</context>
</TS>
