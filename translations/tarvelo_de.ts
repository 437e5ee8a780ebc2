<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Written by the Loan Tarvelo developers</source>
        <translation>Geschrieben von den Entwicklern von Loan Tarvelo</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer</translation>
    </message>
</context>
<context>
    <name>BookText</name>
    <message>
        <source>The note date is missing or not a real day</source>
        <translation>Das Vertragsdatum fehlt oder ist kein gültiger Tag</translation>
    </message>
    <message>
        <source>The note date %1 comes after the first due date %2</source>
        <translation>Das Vertragsdatum %1 liegt nach der ersten Fälligkeit %2</translation>
    </message>
    <message>
        <source>The grace days must be from 0 to %1</source>
        <translation>Die Karenztage müssen zwischen 0 und %1 liegen</translation>
    </message>
    <message>
        <source>The escrow deposit and the late fee must be from 0 to %1</source>
        <translation>Der Treuhandbetrag und die Säumnisgebühr müssen zwischen 0 und %1 liegen</translation>
    </message>
    <message>
        <source>A book holds at most %1 journal entries</source>
        <translation>Ein Kreditbuch fasst höchstens %1 Einträge</translation>
    </message>
    <message>
        <source>A book holds at most %1 statements</source>
        <translation>Ein Kreditbuch fasst höchstens %1 Auszüge</translation>
    </message>
    <message>
        <source>An offset account needs daily interest (actual/365, actual/360 or actual/actual)</source>
        <translation>Ein Verrechnungskonto erfordert tägliche Zinsen (actual/365, actual/360 oder actual/actual)</translation>
    </message>
    <message>
        <source>A book holds at most %1 offset balances</source>
        <translation>Ein Kreditbuch fasst höchstens %1 Stände des Verrechnungskontos</translation>
    </message>
    <message>
        <source>The offset balances must be dated amounts from 0 to %1, in date order, one a date</source>
        <translation>Die Stände des Verrechnungskontos müssen datierte Beträge von 0 bis %1 sein, nach Datum geordnet, einer je Datum</translation>
    </message>
    <message>
        <source>The escrow cushion must be from 0 to %1 months</source>
        <translation>Die Treuhandreserve muss zwischen 0 und %1 Monaten liegen</translation>
    </message>
    <message>
        <source>The import profile is longer than %1 characters</source>
        <translation>Das Importprofil ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>Journal entry ids must be whole numbers from 1, each used once (%1)</source>
        <translation>Eintragsnummern müssen ganze Zahlen ab 1 sein, jede nur einmal vergeben (%1)</translation>
    </message>
    <message>
        <source>Journal entry %1 corrects entry %2, which is not an earlier entry</source>
        <translation>Eintrag %1 berichtigt Eintrag %2, der kein früherer Eintrag ist</translation>
    </message>
    <message>
        <source>Journal entry %1 has no date or one that is not a real day</source>
        <translation>Eintrag %1 hat kein Datum oder keinen gültigen Tag</translation>
    </message>
    <message>
        <source>Journal entry %1 is dated %2, before the note date %3</source>
        <translation>Eintrag %1 ist auf den %2 datiert, vor dem Vertragsdatum %3</translation>
    </message>
    <message>
        <source>Journal entry %1 has an amount that is negative or too large</source>
        <translation>Eintrag %1 hat einen negativen oder zu großen Betrag</translation>
    </message>
    <message>
        <source>Journal entry %1 has a rate outside 0 to 100 percent</source>
        <translation>Eintrag %1 hat einen Zinssatz außerhalb von 0 bis 100 Prozent</translation>
    </message>
    <message>
        <source>Journal entry %1 is a rate notice with a fee</source>
        <translation>Eintrag %1 ist eine Zinsmitteilung mit Gebühr</translation>
    </message>
    <message>
        <source>Journal entry %1 has a file id longer than %2</source>
        <translation>Eintrag %1 hat eine Datei-ID, die länger als %2 ist</translation>
    </message>
    <message>
        <source>Journal entry %1 has a stated split that is too large</source>
        <translation>Eintrag %1 hat eine zu große angegebene Aufteilung</translation>
    </message>
    <message>
        <source>A statement has no date or one that is not a real day</source>
        <translation>Ein Auszug hat kein Datum oder keinen gültigen Tag</translation>
    </message>
    <message>
        <source>The statement of %1 is not after the one before it (statements go in date order, one a day)</source>
        <translation>Der Auszug vom %1 liegt nicht nach dem vorigen (Auszüge nach Datum geordnet, einer pro Tag)</translation>
    </message>
    <message>
        <source>The statement of %1 has a figure that is negative or too large</source>
        <translation>Der Auszug vom %1 enthält einen negativen oder zu großen Wert</translation>
    </message>
    <message>
        <source>The statement of %1 has a next due date that is not a real day</source>
        <translation>Der Auszug vom %1 hat eine nächste Fälligkeit, die kein gültiger Tag ist</translation>
    </message>
    <message>
        <source>The payment worked out again is too large</source>
        <translation>Die neu berechnete Rate ist zu groß</translation>
    </message>
    <message>
        <source>The payment of %1 does not cover the interest of %2: the loan is never repaid</source>
        <translation>Die Rate von %1 deckt die Zinsen von %2 nicht: Der Kredit wird nie getilgt</translation>
    </message>
    <message>
        <source>The loan is paid off by %1: nothing is left to change</source>
        <translation>Der Kredit ist bis %1 getilgt: Es bleibt nichts zu ändern</translation>
    </message>
    <message>
        <source>matches the book</source>
        <translation>stimmt mit dem Buch überein</translation>
    </message>
    <message>
        <source>the balance is %1 lower than the book&apos;s</source>
        <translation>die Restschuld ist %1 niedriger als im Buch</translation>
    </message>
    <message>
        <source>the balance is %1 higher than the book&apos;s</source>
        <translation>die Restschuld ist %1 höher als im Buch</translation>
    </message>
    <message>
        <source>the interest is %1 lower than the book&apos;s</source>
        <translation>die Zinsen sind %1 niedriger als im Buch</translation>
    </message>
    <message>
        <source>the interest is %1 higher than the book&apos;s</source>
        <translation>die Zinsen sind %1 höher als im Buch</translation>
    </message>
    <message>
        <source>%1, within a cent an installment under %2: the lender&apos;s rounding or a typing slip</source>
        <translation>%1, innerhalb eines Cents je Rate unter %2: Rundung des Kreditgebers oder ein Tippfehler</translation>
    </message>
    <message>
        <source>%1; the lender&apos;s figures fit %2, not the book&apos;s %3</source>
        <translation>%1; die Zahlen des Kreditgebers passen zu %2, nicht zu %3 des Buchs</translation>
    </message>
    <message>
        <source>%1; it matches if the lender applied entry %2 on %3</source>
        <translation>%1; es passt, wenn der Kreditgeber Eintrag %2 am %3 verbucht hat</translation>
    </message>
    <message>
        <source>%1, not explained: a fee or charge the book lacks, or a payment the lender has not applied</source>
        <translation>%1, nicht erklärt: eine Gebühr oder Belastung, die im Buch fehlt, oder eine Zahlung, die der Kreditgeber nicht verbucht hat</translation>
    </message>
    <message>
        <source>%1, not explained: a payment or credit the book lacks</source>
        <translation>%1, nicht erklärt: eine Zahlung oder Gutschrift, die im Buch fehlt</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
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
    <message>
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
                           accelerated-biweekly, accelerated-weekly,
                           biweekly-from-monthly or weekly-from-monthly
  --plan-rounding R        lender, lender-half-even, lender-down or exact
  --plan-lump DATE=AMOUNT[:shorten|:lower]  a lump sum
  --plan-rate DATE=RATE[:keep-payment]      a new yearly rate
  --plan-extra DATE=AMOUNT[:UNTIL]  the extra paid with every payment from DATE
  --plan-payment DATE=AMOUNT        a new payment
  --plan-summary           print the plan&apos;s figures as name=value lines
  --plan-csv FILE          the dated schedule as CSV
  --plan-pdf FILE          the dated schedule printed to the PDF file FILE
  A plan that cannot be worked out is one line on standard error.

Offers side by side, 2 to 4 scenarios; the plan steps change the current one:
  --plan-loan KEY=VALUE    the current plan&apos;s loan: amount, balance, rate,
                           term-months or canadian=on|off
  --plan-costs KEY=VALUE   the current plan&apos;s costs: points (% of the loan),
                           prepaid (finance charges), other (closing costs),
                           tax and insurance (a year), hoa and mi (a month),
                           mi-rate (% of the loan a year), home-price,
                           mi-ends=78|80|never|N (after N payments),
                           closing-date=YYYY-MM-DD (per-diem interest to the
                           first period), per-diem=actual/365|actual/360|30/360
  --scenario NAME          the first names the current plan; each later one
                           starts a new scenario as a copy of the current one
  --compare-summary        print NAME.key=value lines per scenario, then
                           cheapest_at_Ny=NAME lines
  --compare-csv FILE       the comparison as CSV
  --compare-pdf FILE       the comparison printed to the PDF file FILE
  --goal payoff-by=DATE    print extra_monthly=, the smallest extra with
                           every payment that pays the loan off by DATE
  --goal lump=DATE@TARGET  print lump_sum=, the smallest lump sum on DATE
                           that pays it off by TARGET
  --goal budget=AMOUNT     print max_amount=, the largest loan whose true
                           monthly cost fits AMOUNT
  --goal payment=AMOUNT    print rate=, the rate at which the payment is AMOUNT
  --goal payment-cap=AMOUNT  print term_months=, the shortest term whose
                           payment is at most AMOUNT
  A comparison or goal that cannot be worked out is one line on standard
  error (a goal without an answer prints its key =none as well).

The loan book (*.loanbook), a real loan as paid, follows the current plan;
the plan&apos;s first payment is the first due date. Amounts plain with &apos;.&apos;:
  --book FILE              load a loan book, its plan with it
  --book-save FILE         save the loan book
  --book-terms KEY=VALUE   note-date=DATE, first-due=DATE,
                           accrual=30/360|actual/365|actual/360|actual/actual,
                           grace=DAYS, order=interest,principal,escrow,fees (any
                           order), escrow=AMOUNT (each installment), late-fee=AMOUNT,
                           cushion=MONTHS (the escrow analysis&apos;s, 0 to 2; 2)
  --pay DATE=AMOUNT[:extra=X][:escrow=Y][:fee=Z]  a payment received: AMOUNT
                           toward the installment, X extra principal, Y escrow,
                           Z fees
  --recast DATE=LUMP[:fee=F]  a lump sum, the payment worked out again over
                           the remaining term
  --statement DATE:balance=B[:interest=I][:escrow=E]  a lender&apos;s statement
                           (also interest-year=, unapplied=, next-due=,
                           next-amount=)
  --reconcile              print checkpoint.N.balance_diff=, interest_diff=,
                           best_fit=, keeps= and note= for each statement
  --now DATE               print where the loan stands on DATE: balance=,
                           accrued=, payoff=, payment=, payments_ahead=,
                           unapplied=, interest_paid=, interest_saved=, ...
  --whatif DATE            the plan&apos;s events dated DATE or later, from the real
                           balance on DATE: print whatif_payoff_date=,
                           whatif_interest=, whatif_interest_saved= against
                           paying on as now (track_payoff_date=, track_interest=)
  --book-csv FILE          the register with the engine&apos;s split, as CSV
  --offset DATE=BALANCE    what an offset account holds from DATE on: daily
                           interest is charged on the balance less it
Bank statements into the book: each payment (money out of the account)
within the window of a due date enters as a regular payment with its source;
one already in the book never again:
  --import FILE[:ofx|:camt|:csv]  an OFX/QFX, CAMT.053 or CSV statement (by
                           the extension when not given); prints added=,
                           already_imported= and to_place=
  --import-columns date=N,amount=N[,text=N][,reference=N][,date-format=F]
                           [,decimal=C][,separator=C][,skip=N][,match=TEXT]
                           [,payments=negative|positive]  the CSV profile
                           (columns from 1), kept in the book
  --import-window DAYS     the days a payment may lie from its due date (10)
An adjustable rate on the current plan (its rate is the initial rate; put
these after the loan&apos;s terms); each step turns it into the plan&apos;s rate changes:
  --plan-arm KEY=VALUE     margin, index (for the whole term), first-change
                           and every (months), caps=I/P/L (0: none), floor,
                           rounding=nearest|up|down[/STEP] (0.125 by default)
  --plan-arm-path DATE=INDEX  the index from DATE on
  --plan-arm-worst-case    the largest increase the caps allow at every change
The escrow account&apos;s aggregate analysis for the year from the first payment:
  --escrow-bill DATE=AMOUNT[:NAME]  a tax or insurance bill of that year
  --escrow-settlement DATE the settlement (by default the book&apos;s note-date, or
                           the day before the plan&apos;s first payment)
  --escrow-analysis        print deposit=, initial_balance=, lowest=,
                           lowest_month=, shortage=, surplus=, new_deposit=

Fields: </source>
        <translation>Aufruf: tarvelo [FILE]
        tarvelo --data-folder [FILE]
        tarvelo [--data-folder] --batch STEP...
        tarvelo --help | --version

Loan Tarvelo, ein Hypothekenrechner. Mit FILE startet das Fenster mit dieser
geöffneten Kreditdatei, wie es Datei &gt; Öffnen tut.

Das Programm arbeitet im aktuellen Ordner: Die Berichte (tarvelo.html, refi.html,
payrep.html) werden dort geschrieben, und die Banner (kyr1.txt bis kyr4.bmp) und
die Hilfeseiten (terms.html, help.html) werden dort gesucht.
--data-folder arbeitet stattdessen in einem eigenen Ordner des Programms, der bei
Bedarf angelegt wird: ~/.local/share/Tarvelo ($XDG_DATA_HOME/Tarvelo, wenn das
gesetzt ist). Der Desktop-Starter startet das Programm so und hält die Berichte
aus dem persönlichen Ordner heraus. Hilfeseiten, die dort fehlen, kommen aus den
installierten Kopien.

--batch führt die Schritte der Reihe nach an einem nie gezeigten Fenster aus, im
Arbeitsverzeichnis, wo die Berichte wie aus dem Fenster landen:
  --new                    Datei &gt; Neu
  --open FILE              Datei &gt; Öffnen, der Dialog mit FILE beantwortet
  --save FILE              Datei &gt; Speichern unter, der Dialog mit FILE
                           beantwortet
  --set FIELD=TEXT         den Text des Feldes markieren und TEXT darüber tippen
                           (ein leerer TEXT löscht die Markierung)
  --check FIELD=on|off     das Ankreuzfeld anklicken, wenn sein Zustand abweicht
  --choose FIELD=TEXT      den Eintrag TEXT aus der Liste des Feldes wählen
  --mode schedule|refinance  das Optionsfeld des Modus anklicken
  --view full|summary      Ansicht &gt; Vollständiger Tilgungsplan oder
                           Zusammenfassung
  --calculate              Berechnen in der Werkzeugleiste
  --calculate-menu         Bearbeiten &gt; Tilgungsplan berechnen
  --print-report PDF       Drucken in der Werkzeugleiste, in die Datei PDF gedruckt
  --print-sheet PDF        Datei &gt; Drucken, in die Datei PDF gedruckt
  --export-csv FILE        Datei &gt; Tilgungsplan als CSV exportieren
  --export-chart FILE      Datei &gt; Diagramm exportieren: die Diagramme von Auf
                           einen Blick als PNG- oder SVG-Bild, je nach Endung
                           von FILE
  --glance                 die Werte von Auf einen Blick als Zeilen name=value
                           ausgeben
  --get FIELD              den Text des Feldes ausgeben (Ankreuzfelder: on/off)
  --readback FIELD         die Zahl, als die der Text des Feldes gelesen wird,
                           und &apos;whole&apos; ausgeben, oder &apos;fallback&apos;, wenn nur seine
                           führenden Ziffern zählen; &apos;too-large&apos; für eine Zahl,
                           die zu groß ist

Der datierte Plan, beim ersten Schritt aus term, rate, canadian, amount,
currBalance und extraMonthly des Tilgungsplan-Arbeitsblatts befüllt (erste Rate:
der Erste des nächsten Monats; monatlich; Rundung wie beim Kreditgeber):
  --plan FILE              eine Plandatei (*.loanplan) laden, Kredit und
                           Ereignisse
  --plan-save FILE         den Plan in einer Plandatei speichern
  --plan-start YYYY-MM-DD  das Datum der ersten Rate
  --plan-frequency F       monthly, semi-monthly, biweekly, weekly,
                           accelerated-biweekly, accelerated-weekly,
                           biweekly-from-monthly oder weekly-from-monthly
  --plan-rounding R        lender, lender-half-even, lender-down oder exact
  --plan-lump DATE=AMOUNT[:shorten|:lower]  eine Sondertilgung
  --plan-rate DATE=RATE[:keep-payment]      ein neuer Jahreszinssatz
  --plan-extra DATE=AMOUNT[:UNTIL]  das Extra, das ab DATE mit jeder Rate
                                    gezahlt wird
  --plan-payment DATE=AMOUNT        eine neue Rate
  --plan-summary           die Werte des Plans als Zeilen name=value ausgeben
  --plan-csv FILE          den datierten Tilgungsplan als CSV
  --plan-pdf FILE          den datierten Tilgungsplan, in die PDF-Datei FILE
                           gedruckt
  Ein Plan, der sich nicht berechnen lässt, ergibt eine Zeile auf der
  Standardfehlerausgabe.

Angebote nebeneinander, 2 bis 4 Szenarien; die Plan-Schritte ändern das aktuelle:
  --plan-loan KEY=VALUE    der Kredit des aktuellen Plans: amount, balance, rate,
                           term-months oder canadian=on|off
  --plan-costs KEY=VALUE   die Kosten des aktuellen Plans: points (% des
                           Kredits), prepaid (Kreditkosten), other (Nebenkosten),
                           tax und insurance (pro Jahr), hoa und mi (pro Monat),
                           mi-rate (% des Kredits pro Jahr), home-price,
                           mi-ends=78|80|never|N (nach N Raten),
                           closing-date=YYYY-MM-DD (Zinsen pro Tag bis zur
                           ersten Periode), per-diem=actual/365|actual/360|30/360
  --scenario NAME          der erste benennt den aktuellen Plan; jeder spätere
                           beginnt ein neues Szenario als Kopie des aktuellen
  --compare-summary        Zeilen NAME.key=value je Szenario ausgeben, dann
                           Zeilen cheapest_at_Ny=NAME
  --compare-csv FILE       den Vergleich als CSV
  --compare-pdf FILE       den Vergleich, in die PDF-Datei FILE gedruckt
  --goal payoff-by=DATE    extra_monthly= ausgeben: das kleinste Extra mit jeder
                           Rate, das den Kredit bis DATE tilgt
  --goal lump=DATE@TARGET  lump_sum= ausgeben: die kleinste Sondertilgung am
                           DATE, die ihn bis TARGET tilgt
  --goal budget=AMOUNT     max_amount= ausgeben: den größten Kredit, dessen
                           echte Monatskosten in AMOUNT passen
  --goal payment=AMOUNT    rate= ausgeben: den Zinssatz, bei dem die Rate AMOUNT
                           beträgt
  --goal payment-cap=AMOUNT  term_months= ausgeben: die kürzeste Laufzeit, deren
                           Rate höchstens AMOUNT beträgt
  Ein Vergleich oder Ziel, der bzw. das sich nicht berechnen lässt, ergibt eine
  Zeile auf der Standardfehlerausgabe (ein Ziel ohne Antwort gibt zusätzlich
  seinen Schlüssel =none aus).

Das Kreditbuch (*.loanbook), ein echter Kredit, wie er bezahlt wurde, folgt dem
aktuellen Plan; die erste Rate des Plans ist die erste Fälligkeit. Beträge
schlicht mit &apos;.&apos;:
  --book FILE              ein Kreditbuch laden, mit seinem Plan
  --book-save FILE         das Kreditbuch speichern
  --book-terms KEY=VALUE   note-date=DATE, first-due=DATE,
                           accrual=30/360|actual/365|actual/360|actual/actual,
                           grace=DAYS, order=interest,principal,escrow,fees (in
                           beliebiger Reihenfolge), escrow=AMOUNT (je Rate),
                           late-fee=AMOUNT,
                           cushion=MONTHS (für die Treuhandanalyse, 0 bis 2; 2)
  --pay DATE=AMOUNT[:extra=X][:escrow=Y][:fee=Z]  eine erhaltene Zahlung: AMOUNT
                           auf die Rate, X Sondertilgung, Y Treuhand, Z Gebühren
  --recast DATE=LUMP[:fee=F]  eine Sondertilgung, die Rate über die restliche
                           Laufzeit neu berechnet
  --statement DATE:balance=B[:interest=I][:escrow=E]  ein Kontoauszug des
                           Kreditgebers (auch interest-year=, unapplied=,
                           next-due=, next-amount=)
  --reconcile              checkpoint.N.balance_diff=, interest_diff=,
                           best_fit=, keeps= und note= je Auszug ausgeben
  --now DATE               ausgeben, wo der Kredit am DATE steht: balance=,
                           accrued=, payoff=, payment=, payments_ahead=,
                           unapplied=, interest_paid=, interest_saved=, ...
  --whatif DATE            die Ereignisse des Plans am oder nach DATE, ab der
                           echten Restschuld am DATE: whatif_payoff_date=,
                           whatif_interest=, whatif_interest_saved= ausgeben,
                           gegenüber unveränderter Zahlung (track_payoff_date=,
                           track_interest=)
  --book-csv FILE          das Register mit der berechneten Aufteilung als CSV
  --offset DATE=BALANCE    der Stand eines Verrechnungskontos ab DATE: Die
                           Tageszinsen werden auf die Restschuld abzüglich
                           dieses Stands berechnet
Bankauszüge ins Kreditbuch: Jede Zahlung (Geld, das vom Konto abgeht) im
Zeitfenster einer Fälligkeit wird als reguläre Rate mit ihrer Quelle erfasst;
eine, die schon im Buch steht, nie erneut:
  --import FILE[:ofx|:camt|:csv]  ein OFX/QFX-, CAMT.053- oder CSV-Auszug (ohne
                           Angabe nach der Endung); gibt added=,
                           already_imported= und to_place= aus
  --import-columns date=N,amount=N[,text=N][,reference=N][,date-format=F]
                           [,decimal=C][,separator=C][,skip=N][,match=TEXT]
                           [,payments=negative|positive]  das CSV-Profil
                           (Spalten ab 1), im Kreditbuch gespeichert
  --import-window DAYS     die Tage, die eine Zahlung von ihrer Fälligkeit
                           abweichen darf (10)
Ein variabler Zinssatz auf dem aktuellen Plan (sein Zinssatz ist der
anfängliche; diese Schritte nach den Kreditbedingungen); jeder Schritt macht
daraus die Zinsänderungen des Plans:
  --plan-arm KEY=VALUE     margin, index (für die ganze Laufzeit), first-change
                           und every (Monate), caps=I/P/L (0: keine), floor,
                           rounding=nearest|up|down[/STEP] (0.125 als Vorgabe)
  --plan-arm-path DATE=INDEX  der Index ab DATE
  --plan-arm-worst-case    der größte Anstieg, den die Grenzen bei jeder
                           Anpassung erlauben
Die Treuhandanalyse nach der Gesamtmethode für das Jahr ab der ersten Rate:
  --escrow-bill DATE=AMOUNT[:NAME]  eine Steuer- oder Versicherungsrechnung
                           dieses Jahres
  --escrow-settlement DATE der Abschluss (als Vorgabe das note-date des Buchs
                           oder der Tag vor der ersten Rate des Plans)
  --escrow-analysis        deposit=, initial_balance=, lowest=, lowest_month=,
                           shortage=, surplus=, new_deposit= ausgeben

Felder: </translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>no data folder is known for this user</source>
        <translation>für diesen Benutzer ist kein Datenordner bekannt</translation>
    </message>
    <message>
        <source>cannot make the data folder </source>
        <translation>der Datenordner kann nicht angelegt werden: </translation>
    </message>
    <message>
        <source>cannot work in the data folder </source>
        <translation>im Datenordner kann nicht gearbeitet werden: </translation>
    </message>
</context>
<context>
    <name>GlanceChart</name>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>With extras</source>
        <translation>Mit Extras</translation>
    </message>
    <message>
        <source>Without extras</source>
        <translation>Ohne Extras</translation>
    </message>
    <message>
        <source>Paid each year</source>
        <translation>Jährlich gezahlt</translation>
    </message>
    <message>
        <source>Paid every %1 years</source>
        <translation>Alle %1 Jahre gezahlt</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Running cost</source>
        <translation>Laufende Kosten</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Gewinnschwelle</translation>
    </message>
    <message>
        <source>Keep loan</source>
        <translation>Kredit behalten</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Umschulden</translation>
    </message>
    <message>
        <source>%1 in year %2: %3</source>
        <translation>%1 im Jahr %2: %3</translation>
    </message>
    <message>
        <source>%1 in years %2 to %3: %4</source>
        <translation>%1 in den Jahren %2 bis %3: %4</translation>
    </message>
    <message>
        <source>%1 after %2 years: %3</source>
        <translation>%1 nach %2 Jahren: %3</translation>
    </message>
    <message>
        <source>%1, with extra payments</source>
        <translation>%1, mit Extrazahlungen</translation>
    </message>
</context>
<context>
    <name>GlancePanel</name>
    <message>
        <source>At a Glance</source>
        <translation>Auf einen Blick</translation>
    </message>
    <message>
        <source>At a Glance scroll area</source>
        <translation>Auf einen Blick, Bildlaufbereich</translation>
    </message>
    <message>
        <source>At a Glance content</source>
        <translation>Auf einen Blick, Inhalt</translation>
    </message>
    <message>
        <source>At a Glance title</source>
        <translation>Auf einen Blick, Titel</translation>
    </message>
    <message>
        <source>No schedule</source>
        <translation>Kein Tilgungsplan</translation>
    </message>
    <message>
        <source>With extras</source>
        <translation>Mit Extras</translation>
    </message>
    <message>
        <source>With extras heading</source>
        <translation>Überschrift Mit Extras</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>Without extras heading</source>
        <translation>Überschrift Ohne Extras</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Getilgt in</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gesamt gezahlt</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1, Wert</translation>
    </message>
    <message>
        <source>%1 without extras value</source>
        <translation>%1 ohne Extras, Wert</translation>
    </message>
    <message>
        <source>Yearly extra</source>
        <translation>Jährliches Extra</translation>
    </message>
    <message>
        <source>Yearly extra value</source>
        <translation>Jährliches Extra, Wert</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Gesparte Zinsen</translation>
    </message>
    <message>
        <source>Interest saved value</source>
        <translation>Gesparte Zinsen, Wert</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Gesparte Zeit</translation>
    </message>
    <message>
        <source>Time saved value</source>
        <translation>Gesparte Zeit, Wert</translation>
    </message>
    <message>
        <source>Original loan total</source>
        <translation>Alter Kredit gesamt</translation>
    </message>
    <message>
        <source>New loan total</source>
        <translation>Neuer Kredit gesamt</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Nebenkosten</translation>
    </message>
    <message>
        <source>Amount put down</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <source>Net saving</source>
        <translation>Nettoersparnis</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Monatliche Ersparnis</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Gewinnschwelle</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Diagramm Restschuld</translation>
    </message>
    <message>
        <source>Paid each year chart</source>
        <translation>Diagramm Jährlich gezahlt</translation>
    </message>
    <message>
        <source>Running cost chart</source>
        <translation>Diagramm Laufende Kosten</translation>
    </message>
    <message>
        <source>not within the term</source>
        <translation>nicht in der Laufzeit</translation>
    </message>
    <message>
        <source> more</source>
        <translation> mehr</translation>
    </message>
    <message>
        <source>charts are written as .png or .svg files</source>
        <translation>Diagramme werden als .png- oder .svg-Dateien geschrieben</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>das Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>No schedule for these inputs</source>
        <translation>Kein Tilgungsplan für diese Eingaben</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>Plan…</translation>
    </message>
    <message>
        <source>Plan this loan</source>
        <translation>Diesen Kredit planen</translation>
    </message>
    <message>
        <source>Closing costs note</source>
        <translation>Hinweis Nebenkosten</translation>
    </message>
    <message>
        <source>Use the original loan&apos;s balance as the new amount</source>
        <translation>Restschuld des alten Kredits als neuen Betrag verwenden</translation>
    </message>
    <message>
        <source>Never: the new payment is not lower</source>
        <translation>Nie: Die neue Rate ist nicht niedriger</translation>
    </message>
    <message>
        <source>Never within the new loan&apos;s term</source>
        <translation>Nie innerhalb der Laufzeit des neuen Kredits</translation>
    </message>
    <message>
        <source>Use %1 as the new amount</source>
        <translation>%1 als neuen Betrag verwenden</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>The desktop could not open %1</source>
        <translation>Der Desktop konnte %1 nicht öffnen</translation>
    </message>
    <message>
        <source>%1 is not one of the help pages</source>
        <translation>%1 ist keine der Hilfeseiten</translation>
    </message>
    <message>
        <source>File too large (more than %1 bytes)</source>
        <translation>Datei zu groß (mehr als %1 Bytes)</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>%1 kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>Loan Tarvelo help</source>
        <translation>Loan-Tarvelo-Hilfe</translation>
    </message>
    <message>
        <source>Loan Tarvelo Help</source>
        <translation>Loan Tarvelo – Hilfe</translation>
    </message>
    <message>
        <source>Links of this kind are not followed: %1</source>
        <translation>Verweisen dieser Art wird nicht gefolgt: %1</translation>
    </message>
    <message>
        <source>The help page %1 is missing</source>
        <translation>Die Hilfeseite %1 fehlt</translation>
    </message>
</context>
<context>
    <name>LoanDocument</name>
    <message>
        <source>Loan Tarvelo - %1</source>
        <translation>Loan Tarvelo - %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>.
Reports are written to </source>
        <translation>.
Berichte werden stattdessen in </translation>
    </message>
    <message>
        <source> instead.</source>
        <translation> geschrieben.</translation>
    </message>
</context>
<context>
    <name>PlanProblem</name>
    <message>
        <source>Loan amount</source>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Annual interest rate</source>
        <translation>Jährlicher Zinssatz</translation>
    </message>
    <message>
        <source>Term in months</source>
        <translation>Laufzeit in Monaten</translation>
    </message>
    <message>
        <source>Points in percent</source>
        <translation>Disagio in Prozent</translation>
    </message>
    <message>
        <source>Prepaid finance charges</source>
        <translation>Vorab gezahlte Kreditkosten</translation>
    </message>
    <message>
        <source>Other closing costs</source>
        <translation>Weitere Nebenkosten</translation>
    </message>
    <message>
        <source>Property tax a year</source>
        <translation>Grundsteuer pro Jahr</translation>
    </message>
    <message>
        <source>Home insurance a year</source>
        <translation>Gebäudeversicherung pro Jahr</translation>
    </message>
    <message>
        <source>HOA dues a month</source>
        <translation>Hausgeld pro Monat</translation>
    </message>
    <message>
        <source>Mortgage insurance a month</source>
        <translation>Kreditversicherung pro Monat</translation>
    </message>
    <message>
        <source>Mortgage insurance yearly rate in percent</source>
        <translation>Jahressatz der Kreditversicherung in Prozent</translation>
    </message>
    <message>
        <source>Home price</source>
        <translation>Kaufpreis</translation>
    </message>
    <message>
        <source>Closing date</source>
        <translation>Abschlussdatum</translation>
    </message>
    <message>
        <source>Per-diem interest days</source>
        <translation>Zählweise der Zinsen pro Tag</translation>
    </message>
    <message>
        <source>Mortgage insurance payments</source>
        <translation>Anzahl Raten mit Kreditversicherung</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Years the loan is kept</source>
        <translation>Haltedauer in Jahren</translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Balance with and without the plan</source>
        <translation>Restschuld mit und ohne den Plan</translation>
    </message>
    <message>
        <source>With the plan</source>
        <translation>Mit dem Plan</translation>
    </message>
    <message>
        <source>Without it</source>
        <translation>Ohne ihn</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Semi-monthly</source>
        <translation>Halbmonatlich</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Zweiwöchentlich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>Beschleunigt zweiwöchentlich</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Beschleunigt wöchentlich</translation>
    </message>
    <message>
        <source>Biweekly from monthly (× 12 / 26)</source>
        <translation>Zweiwöchentlich aus Monatsrate (× 12 / 26)</translation>
    </message>
    <message>
        <source>Weekly from monthly (× 12 / 52)</source>
        <translation>Wöchentlich aus Monatsrate (× 12 / 52)</translation>
    </message>
    <message>
        <source>As lenders do (to the cent, half away from zero)</source>
        <translation>Wie Kreditgeber (auf den Cent, kaufmännisch)</translation>
    </message>
    <message>
        <source>As lenders do (to the cent, half to even)</source>
        <translation>Wie Kreditgeber (auf den Cent, zur geraden Zahl)</translation>
    </message>
    <message>
        <source>As lenders do (to the cent, down)</source>
        <translation>Wie Kreditgeber (auf den Cent, abgerundet)</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exakt</translation>
    </message>
    <message>
        <source>Actual days / 365</source>
        <translation>Tatsächliche Tage / 365</translation>
    </message>
    <message>
        <source>Actual days / 360</source>
        <translation>Tatsächliche Tage / 360</translation>
    </message>
    <message>
        <source>30-day months / 360</source>
        <translation>30-Tage-Monate / 360</translation>
    </message>
    <message>
        <source>At 78 % on the schedule in effect</source>
        <translation>Bei 78 % laut geltendem Tilgungsplan</translation>
    </message>
    <message>
        <source>At 80 % on request</source>
        <translation>Bei 80 % auf Antrag</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>After a number of payments</source>
        <translation>Nach einer Anzahl von Raten</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>All files (*.*) (*)</source>
        <translation>Alle Dateien (*.*) (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Schedule as CSV</source>
        <translation>Tilgungsplan als CSV exportieren</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Loan plans (*.loanplan)</source>
        <translation>Kreditpläne (*.loanplan)</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Plan speichern</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Plan öffnen</translation>
    </message>
    <message>
        <source>The loan inputs of %1 have changed.
Do you want to save them?</source>
        <translation>Die Krediteingaben von %1 wurden geändert.
Sollen sie gespeichert werden?</translation>
    </message>
    <message>
        <source>Save the changed loan inputs?</source>
        <translation>Die geänderten Krediteingaben speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Loan books (*.loanbook)</source>
        <translation>Kreditbücher (*.loanbook)</translation>
    </message>
    <message>
        <source>Save Loan Book</source>
        <translation>Kreditbuch speichern</translation>
    </message>
    <message>
        <source>Open Loan Book</source>
        <translation>Kreditbuch öffnen</translation>
    </message>
    <message>
        <source>Import Payments</source>
        <translation>Zahlungen importieren</translation>
    </message>
    <message>
        <source>Bank statements (*.ofx *.qfx *.xml *.csv *.OFX *.QFX *.XML *.CSV)</source>
        <translation>Bankauszüge (*.ofx *.qfx *.xml *.csv *.OFX *.QFX *.XML *.CSV)</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Could not put back the earlier %1: %2. It is kept as %3.</source>
        <translation>Die frühere %1 konnte nicht zurückgelegt werden: %2. Sie bleibt als %3 erhalten.</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Seite %1 von %2 wird gedruckt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printable report</source>
        <translation>Druckbarer Bericht</translation>
    </message>
</context>
<context>
    <name>ReadBackCue</name>
    <message>
        <source>Too large a number to hold — calculations with it stop; type a smaller number</source>
        <translation>Zu große Zahl — Berechnungen damit halten an; eine kleinere Zahl eingeben</translation>
    </message>
    <message>
        <source>Read as %1 — type a whole number: digits only, no thousands separators, no % or $</source>
        <translation>Gelesen als %1 — eine ganze Zahl eingeben: nur Ziffern, keine Tausendertrennzeichen, kein % oder $</translation>
    </message>
    <message>
        <source>Read as %1 — type digits with one &apos;%2&apos;, no thousands separators, no % or $</source>
        <translation>Gelesen als %1 — Ziffern mit einem &apos;%2&apos; eingeben, keine Tausendertrennzeichen, kein % oder $</translation>
    </message>
    <message>
        <source>Not read whole: </source>
        <translation>Nicht ganz gelesen: </translation>
    </message>
</context>
<context>
    <name>ReportArea</name>
    <message>
        <source>Report area</source>
        <translation>Berichtsbereich</translation>
    </message>
    <message>
        <source>Report and </source>
        <translation>Bericht und </translation>
    </message>
    <message>
        <source> tabs</source>
        <translation>, Reiter</translation>
    </message>
    <message>
        <source> tab bar</source>
        <translation>, Reiterleiste</translation>
    </message>
    <message>
        <source> divider</source>
        <translation>, Trenner</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Nächster Reiter</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Vorheriger Reiter</translation>
    </message>
</context>
<context>
    <name>StalePageBar</name>
    <message>
        <source>Page out of date</source>
        <translation>Seite veraltet</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Page out of date message</source>
        <translation>Meldung Seite veraltet</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Calculate the page again</source>
        <translation>Die Seite neu berechnen</translation>
    </message>
    <message>
        <source>The inputs have changed since this page was calculated, so it no longer matches them.</source>
        <translation>Die Eingaben haben sich geändert, seit diese Seite berechnet wurde; sie passt nicht mehr zu ihnen.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Enter the term of the loan in years</source>
        <translation>Die Laufzeit des Kredits in Jahren eingeben</translation>
    </message>
    <message>
        <source>Enter the mortgage amount</source>
        <translation>Den Kreditbetrag eingeben</translation>
    </message>
    <message>
        <source>The calculated monthly loan payment</source>
        <translation>Die berechnete monatliche Rate</translation>
    </message>
    <message>
        <source>Enter the PMI Payment</source>
        <translation>Die PMI-Rate (Kreditversicherung) eingeben</translation>
    </message>
    <message>
        <source>Original Loan Information</source>
        <translation>Angaben zum alten Kredit</translation>
    </message>
    <message>
        <source>New Loan Information</source>
        <translation>Angaben zum neuen Kredit</translation>
    </message>
    <message>
        <source>Te&amp;rm of Loan</source>
        <translation>La&amp;ufzeit</translation>
    </message>
    <message>
        <source>Original term of loan</source>
        <translation>Laufzeit des alten Kredits</translation>
    </message>
    <message>
        <source>Original loan: term in years</source>
        <translation>Alter Kredit: Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>&amp;Interest Rate</source>
        <translation>&amp;Zinssatz</translation>
    </message>
    <message>
        <source>Original interest rate</source>
        <translation>Zinssatz des alten Kredits</translation>
    </message>
    <message>
        <source>Original loan: interest rate</source>
        <translation>Alter Kredit: Zinssatz</translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation>Kanad.</translation>
    </message>
    <message>
        <source>Original Canadian rate</source>
        <translation>Kanadischer Zins, alter Kredit</translation>
    </message>
    <message>
        <source>Original loan: the rate is compounded twice a year</source>
        <translation>Alter Kredit: Zinsen werden halbjährlich verzinst</translation>
    </message>
    <message>
        <source>Loan Amo&amp;unt</source>
        <translation>Kr&amp;editbetrag</translation>
    </message>
    <message>
        <source>Original loan amount</source>
        <translation>Betrag des alten Kredits</translation>
    </message>
    <message>
        <source>Original loan: loan amount</source>
        <translation>Alter Kredit: Kreditbetrag</translation>
    </message>
    <message>
        <source>&amp;Payment</source>
        <translation>R&amp;ate</translation>
    </message>
    <message>
        <source>Original monthly payment</source>
        <translation>Rate des alten Kredits</translation>
    </message>
    <message>
        <source>Original loan: monthly payment</source>
        <translation>Alter Kredit: monatliche Rate</translation>
    </message>
    <message>
        <source>P&amp;MI Payment</source>
        <translation>&amp;PMI-Rate</translation>
    </message>
    <message>
        <source>Original PMI payment</source>
        <translation>PMI-Rate des alten Kredits</translation>
    </message>
    <message>
        <source>Original loan: mortgage insurance payment</source>
        <translation>Alter Kredit: Rate der Kreditversicherung</translation>
    </message>
    <message>
        <source>Payments Ma&amp;de</source>
        <translation>Gezahl&amp;te Raten</translation>
    </message>
    <message>
        <source>Enter the number of payments made to date</source>
        <translation>Die Zahl der bisher gezahlten Raten eingeben</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Gezahlte Raten</translation>
    </message>
    <message>
        <source>Original loan: payments made to date</source>
        <translation>Alter Kredit: bisher gezahlte Raten</translation>
    </message>
    <message>
        <source>Term &amp;of Loan</source>
        <translation>&amp;Laufzeit</translation>
    </message>
    <message>
        <source>New term of loan</source>
        <translation>Laufzeit des neuen Kredits</translation>
    </message>
    <message>
        <source>New loan: term in years</source>
        <translation>Neuer Kredit: Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>Intere&amp;st Rate</source>
        <translation>Z&amp;inssatz</translation>
    </message>
    <message>
        <source>New interest rate</source>
        <translation>Zinssatz des neuen Kredits</translation>
    </message>
    <message>
        <source>New loan: interest rate</source>
        <translation>Neuer Kredit: Zinssatz</translation>
    </message>
    <message>
        <source>New Canadian rate</source>
        <translation>Kanadischer Zins, neuer Kredit</translation>
    </message>
    <message>
        <source>New loan: the rate is compounded twice a year</source>
        <translation>Neuer Kredit: Zinsen werden halbjährlich verzinst</translation>
    </message>
    <message>
        <source>&amp;Loan Amount</source>
        <translation>&amp;Kreditbetrag</translation>
    </message>
    <message>
        <source>New loan amount</source>
        <translation>Betrag des neuen Kredits</translation>
    </message>
    <message>
        <source>New loan: loan amount</source>
        <translation>Neuer Kredit: Kreditbetrag</translation>
    </message>
    <message>
        <source>Pa&amp;yment</source>
        <translation>&amp;Rate</translation>
    </message>
    <message>
        <source>New monthly payment</source>
        <translation>Rate des neuen Kredits</translation>
    </message>
    <message>
        <source>New loan: monthly payment</source>
        <translation>Neuer Kredit: monatliche Rate</translation>
    </message>
    <message>
        <source>PMI Payme&amp;nt</source>
        <translation>P&amp;MI-Rate</translation>
    </message>
    <message>
        <source>New PMI payment</source>
        <translation>PMI-Rate des neuen Kredits</translation>
    </message>
    <message>
        <source>New loan: mortgage insurance payment</source>
        <translation>Neuer Kredit: Rate der Kreditversicherung</translation>
    </message>
    <message>
        <source>Do&amp;wn Payment</source>
        <translation>Anza&amp;hlung</translation>
    </message>
    <message>
        <source>Enter the Amount used as a  Down Payment</source>
        <translation>Den Betrag der Anzahlung eingeben</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <source>New loan: down payment</source>
        <translation>Neuer Kredit: Anzahlung</translation>
    </message>
    <message>
        <source>&amp;Closing Cost</source>
        <translation>Nebenk&amp;osten</translation>
    </message>
    <message>
        <source>Enter the Closing Cost of the Loan</source>
        <translation>Die Nebenkosten des Kredits eingeben</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Nebenkosten</translation>
    </message>
    <message>
        <source>New loan: closing costs</source>
        <translation>Neuer Kredit: Nebenkosten</translation>
    </message>
    <message>
        <source>Length of Loan</source>
        <translation>Haltedauer</translation>
    </message>
    <message>
        <source>Select the length you plan on having the mortgage (Years).  Used to calculate how much saved for short term loans.</source>
        <translation>Wählen Sie, wie viele Jahre Sie den Kredit behalten wollen. Damit wird die Ersparnis bei kurzer Haltedauer berechnet.</translation>
    </message>
    <message>
        <source>Length of new loan</source>
        <translation>Haltedauer des neuen Kredits</translation>
    </message>
    <message>
        <source>New loan: years the loan is kept, equal to its term</source>
        <translation>Neuer Kredit: Jahre, die der Kredit gehalten wird, gleich seiner Laufzeit</translation>
    </message>
    <message>
        <source>Term of loan</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Loan: term in years</source>
        <translation>Kredit: Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Loan: yearly interest rate in percent</source>
        <translation>Kredit: jährlicher Zinssatz in Prozent</translation>
    </message>
    <message>
        <source>Canadian rate</source>
        <translation>Kanadischer Zins</translation>
    </message>
    <message>
        <source>Loan: the rate is compounded twice a year</source>
        <translation>Kredit: Zinsen werden halbjährlich verzinst</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>Loan: amount borrowed</source>
        <translation>Kredit: geliehener Betrag</translation>
    </message>
    <message>
        <source>Current &amp;Balance</source>
        <translation>&amp;Restschuld</translation>
    </message>
    <message>
        <source>Enter the current balance of the loan</source>
        <translation>Die aktuelle Restschuld des Kredits eingeben</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Loan: balance still owed</source>
        <translation>Kredit: noch geschuldeter Betrag</translation>
    </message>
    <message>
        <source>A&amp;dditional Payment</source>
        <translation>&amp;Sonderzahlung</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Monatlich</translation>
    </message>
    <message>
        <source>Enter the extra monthly payment</source>
        <translation>Die monatliche Sonderzahlung eingeben</translation>
    </message>
    <message>
        <source>Additional monthly payment</source>
        <translation>Monatliche Sonderzahlung</translation>
    </message>
    <message>
        <source>Loan: extra payment every month</source>
        <translation>Kredit: Sonderzahlung jeden Monat</translation>
    </message>
    <message>
        <source>A&amp;nnually</source>
        <translation>&amp;Jährlich</translation>
    </message>
    <message>
        <source>Enter the extra annual payment</source>
        <translation>Die jährliche Sonderzahlung eingeben</translation>
    </message>
    <message>
        <source>Additional annual payment</source>
        <translation>Jährliche Sonderzahlung</translation>
    </message>
    <message>
        <source>Loan: extra payment once a year</source>
        <translation>Kredit: Sonderzahlung einmal im Jahr</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>Loan: calculated monthly payment</source>
        <translation>Kredit: berechnete monatliche Rate</translation>
    </message>
</context>
<context>
    <name>tarvelo::BookWindow</name>
    <message>
        <source>Loan Book</source>
        <translation>Kreditbuch</translation>
    </message>
    <message>
        <source>Interest accrual</source>
        <translation>Zinsberechnung</translation>
    </message>
    <message>
        <source>Grace days</source>
        <translation>Karenztage</translation>
    </message>
    <message>
        <source>Note date</source>
        <translation>Vertragsdatum</translation>
    </message>
    <message>
        <source>&amp;Accrual:</source>
        <translation>&amp;Zinsberechnung:</translation>
    </message>
    <message>
        <source>&amp;Grace days:</source>
        <translation>&amp;Karenztage:</translation>
    </message>
    <message>
        <source>N&amp;ote date:</source>
        <translation>&amp;Vertragsdatum:</translation>
    </message>
    <message>
        <source>Loan book pages</source>
        <translation>Seiten des Kreditbuchs</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Escrow</source>
        <translation>Treuhand</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Gebühren</translation>
    </message>
    <message>
        <source>Unapplied</source>
        <translation>Nicht verbucht</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Zahlungsdatum</translation>
    </message>
    <message>
        <source>Payment kind</source>
        <translation>Art der Zahlung</translation>
    </message>
    <message>
        <source>Regular payment</source>
        <translation>Reguläre Rate</translation>
    </message>
    <message>
        <source>Extra principal</source>
        <translation>Zusätzliche Tilgung</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Recast</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <source>Rate notice (%)</source>
        <translation>Zinsmitteilung (%)</translation>
    </message>
    <message>
        <source>Payment amount</source>
        <translation>Zahlungsbetrag</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add payment</source>
        <translation>Zahlung hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Correct</source>
        <translation>&amp;Berichtigen</translation>
    </message>
    <message>
        <source>Correct payment</source>
        <translation>Zahlung berichtigen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove payment</source>
        <translation>Zahlung entfernen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;gister</source>
        <translation>Re&amp;gister</translation>
    </message>
    <message>
        <source>Balance difference</source>
        <translation>Differenz Restschuld</translation>
    </message>
    <message>
        <source>Interest difference</source>
        <translation>Differenz Zinsen</translation>
    </message>
    <message>
        <source>Best fit</source>
        <translation>Beste Übereinstimmung</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Kontoauszüge</translation>
    </message>
    <message>
        <source>Statement date</source>
        <translation>Datum des Auszugs</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>Restschuld laut Auszug</translation>
    </message>
    <message>
        <source>Statement interest since the last</source>
        <translation>Zinsen laut Auszug seit dem letzten</translation>
    </message>
    <message>
        <source>Interest (optional)</source>
        <translation>Zinsen (optional)</translation>
    </message>
    <message>
        <source>Add &amp;Statement</source>
        <translation>&amp;Auszug hinzufügen</translation>
    </message>
    <message>
        <source>Add statement</source>
        <translation>Auszug hinzufügen</translation>
    </message>
    <message>
        <source>S&amp;tatements</source>
        <translation>Kontoa&amp;uszüge</translation>
    </message>
    <message>
        <source>Date to show the loan on</source>
        <translation>Datum, zu dem der Kredit gezeigt wird</translation>
    </message>
    <message>
        <source>O&amp;n:</source>
        <translation>A&amp;m:</translation>
    </message>
    <message>
        <source>Where the loan stands</source>
        <translation>Stand des Kredits</translation>
    </message>
    <message>
        <source>Balance: the book and its plan</source>
        <translation>Restschuld: Kreditbuch und Plan</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Diagramm Restschuld</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>&amp;Jetzt</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open loan book</source>
        <translation>Kreditbuch öffnen</translation>
    </message>
    <message>
        <source>Sa&amp;ve…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>Save loan book</source>
        <translation>Kreditbuch speichern</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Not changed: %1</source>
        <translation>Nicht geändert: %1</translation>
    </message>
    <message>
        <source>Not added: the rate is not a number from 0 to 100</source>
        <translation>Nicht hinzugefügt: Der Zinssatz ist keine Zahl von 0 bis 100</translation>
    </message>
    <message>
        <source>Not added: the amount is not an amount of money above nothing</source>
        <translation>Nicht hinzugefügt: Der Betrag ist kein Geldbetrag über null</translation>
    </message>
    <message>
        <source>Choose the payment to correct in the register first</source>
        <translation>Zuerst die zu berichtigende Zahlung im Register wählen</translation>
    </message>
    <message>
        <source>Choose the payment to remove in the register first</source>
        <translation>Zuerst die zu entfernende Zahlung im Register wählen</translation>
    </message>
    <message>
        <source>Not added: the statement&apos;s balance is not an amount of money</source>
        <translation>Nicht hinzugefügt: Die Restschuld des Auszugs ist kein Geldbetrag</translation>
    </message>
    <message>
        <source>Not added: the statement&apos;s interest is not an amount of money</source>
        <translation>Nicht hinzugefügt: Die Zinsen des Auszugs sind kein Geldbetrag</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Payments ahead: %1</source>
        <translation>Raten im Voraus: %1</translation>
    </message>
    <message>
        <source>Payments behind: %1</source>
        <translation>Raten im Rückstand: %1</translation>
    </message>
    <message>
        <source>Balance: %1
Interest accrued: %2
Payoff amount on this date: %3
Payment due each period: %4
%5
Unapplied funds: %6
Interest paid: %7
Interest saved against the plan: %8</source>
        <translation>Restschuld: %1
Aufgelaufene Zinsen: %2
Ablösebetrag zu diesem Datum: %3
Fällige Rate je Periode: %4
%5
Nicht verbuchte Beträge: %6
Gezahlte Zinsen: %7
Gesparte Zinsen gegenüber dem Plan: %8</translation>
    </message>
    <message>
        <source>Open Loan Book</source>
        <translation>Kreditbuch öffnen</translation>
    </message>
    <message>
        <source>The loan book %1 was not opened: %2</source>
        <translation>Das Kreditbuch %1 wurde nicht geöffnet: %2</translation>
    </message>
    <message>
        <source>Save Loan Book</source>
        <translation>Kreditbuch speichern</translation>
    </message>
    <message>
        <source>The loan book was not saved to %1: %2</source>
        <translation>Das Kreditbuch wurde nicht in %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>Order a payment is applied in</source>
        <translation>Reihenfolge, in der eine Zahlung verrechnet wird</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>escrow</source>
        <translation>Treuhand</translation>
    </message>
    <message>
        <source>fees</source>
        <translation>Gebühren</translation>
    </message>
    <message>
        <source>Pa&amp;yment order:</source>
        <translation>Verrechnungsf&amp;olge:</translation>
    </message>
    <message>
        <source>Stated interest</source>
        <translation>Angegebene Zinsen</translation>
    </message>
    <message>
        <source>Stated principal</source>
        <translation>Angegebene Tilgung</translation>
    </message>
    <message>
        <source>Stated escrow</source>
        <translation>Angegebener Treuhandbetrag</translation>
    </message>
    <message>
        <source>Stated fees</source>
        <translation>Angegebene Gebühren</translation>
    </message>
    <message>
        <source>Lender&apos;s s&amp;plit:</source>
        <translation>Auftei&amp;lung des Kreditgebers:</translation>
    </message>
    <message>
        <source>Corr&amp;ect Statement</source>
        <translation>Auszug beri&amp;chtigen</translation>
    </message>
    <message>
        <source>Correct statement</source>
        <translation>Auszug berichtigen</translation>
    </message>
    <message>
        <source>Re&amp;move Statement</source>
        <translation>Auszug entfer&amp;nen</translation>
    </message>
    <message>
        <source>Remove statement</source>
        <translation>Auszug entfernen</translation>
    </message>
    <message>
        <source>What-if change</source>
        <translation>Was-wäre-wenn-Änderung</translation>
    </message>
    <message>
        <source>Extra each period</source>
        <translation>Extra je Periode</translation>
    </message>
    <message>
        <source>New rate (%)</source>
        <translation>Neuer Zinssatz (%)</translation>
    </message>
    <message>
        <source>New payment</source>
        <translation>Neue Rate</translation>
    </message>
    <message>
        <source>What-if amount</source>
        <translation>Was-wäre-wenn-Betrag</translation>
    </message>
    <message>
        <source>Amount or rate</source>
        <translation>Betrag oder Zinssatz</translation>
    </message>
    <message>
        <source>&amp;What if from this date:</source>
        <translation>&amp;Was wäre, wenn ab diesem Datum:</translation>
    </message>
    <message>
        <source>What the change would do</source>
        <translation>Was die Änderung bewirken würde</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Was wäre, wenn</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Zinssatz (%)</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Rate steps</source>
        <translation>Zinsstufen</translation>
    </message>
    <message>
        <source>Rate ste&amp;ps</source>
        <translation>Zinss&amp;tufen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>&amp;Import Payments…</source>
        <translation>Zahlungen im&amp;portieren…</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Not added: the lender&apos;s %1 is not an amount of money</source>
        <translation>Nicht hinzugefügt: Die Angabe des Kreditgebers für %1 ist kein Geldbetrag</translation>
    </message>
    <message>
        <source>Choose the statement to correct first</source>
        <translation>Zuerst den zu berichtigenden Auszug wählen</translation>
    </message>
    <message>
        <source>Choose the statement to remove first</source>
        <translation>Zuerst den zu entfernenden Auszug wählen</translation>
    </message>
    <message>
        <source>The rate is not a number from 0 to 100</source>
        <translation>Der Zinssatz ist keine Zahl von 0 bis 100</translation>
    </message>
    <message>
        <source>The amount is not an amount of money</source>
        <translation>Der Betrag ist kein Geldbetrag</translation>
    </message>
    <message>
        <source>Paid off on %1 (paying on as now: %2)
Interest from this date: %3 (paying on as now: %4)
Interest saved: %5</source>
        <translation>Getilgt am %1 (bei unveränderter Zahlung: %2)
Zinsen ab diesem Datum: %3 (bei unveränderter Zahlung: %4)
Gesparte Zinsen: %5</translation>
    </message>
    <message>
        <source>Import Payments</source>
        <translation>Zahlungen importieren</translation>
    </message>
    <message>
        <source>The statement %1 was not imported: %2</source>
        <translation>Der Bankauszug %1 wurde nicht importiert: %2</translation>
    </message>
</context>
<context>
    <name>tarvelo::CompareFigures</name>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>True monthly cost</source>
        <translation>Echte Monatskosten</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Effektivzins</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Kreditkosten</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Nettokreditbetrag</translation>
    </message>
    <message>
        <source>Total of payments</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Total interest percentage</source>
        <translation>Zinsen gesamt in Prozent</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gesamt gezahlt</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Tilgungsende</translation>
    </message>
    <message>
        <source>Mortgage insurance last paid</source>
        <translation>Kreditversicherung zuletzt gezahlt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Cost if kept %n year(s)</source>
        <translation>Kosten nach %n Jahr(en)</translation>
    </message>
    <message>
        <source>Points pay back after</source>
        <translation>Disagio amortisiert nach</translation>
    </message>
    <message>
        <source>Interest due at closing</source>
        <translation>Bei Abschluss fällige Zinsen</translation>
    </message>
    <message>
        <source>no closing date</source>
        <translation>kein Abschlussdatum</translation>
    </message>
    <message>
        <source>Days of interest due at closing</source>
        <translation>Tage fälliger Zinsen bei Abschluss</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvelo::CompareSheet</name>
    <message>
        <source>mortgage insurance %1 a month</source>
        <translation>Kreditversicherung %1 pro Monat</translation>
    </message>
    <message>
        <source>no mortgage insurance</source>
        <translation>keine Kreditversicherung</translation>
    </message>
    <message>
        <source>Points %1%, prepaid %2, other closing costs %3</source>
        <translation>Disagio %1%, vorab gezahlt %2, weitere Nebenkosten %3</translation>
    </message>
    <message>
        <source>Tax %1 and home insurance %2 a year, dues %3 a month, %4</source>
        <translation>Grundsteuer %1 und Gebäudeversicherung %2 pro Jahr, Hausgeld %3 pro Monat, %4</translation>
    </message>
    <message>
        <source>Balance owed</source>
        <translation>Offene Restschuld</translation>
    </message>
    <message>
        <source>Comparing offers: %1</source>
        <translation>Vergleich der Angebote: %1</translation>
    </message>
    <message>
        <source>* the cheapest if the loan is kept that many years</source>
        <translation>* am günstigsten, wenn der Kredit so viele Jahre gehalten wird</translation>
    </message>
</context>
<context>
    <name>tarvelo::ComparisonModel</name>
    <message>
        <source>%1 (cheapest)</source>
        <translation>%1 (am günstigsten)</translation>
    </message>
</context>
<context>
    <name>tarvelo::ComparisonView</name>
    <message>
        <source>Comparison of the scenarios</source>
        <translation>Vergleich der Szenarien</translation>
    </message>
    <message>
        <source>Years the loan is kept</source>
        <translation>Haltedauer in Jahren</translation>
    </message>
    <message>
        <source>Also the cost if &amp;kept for</source>
        <translation>&amp;Kosten auch nach</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahren</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Balance of each scenario</source>
        <translation>Restschuld je Szenario</translation>
    </message>
    <message>
        <source>Cumulative cost</source>
        <translation>Kumulierte Kosten</translation>
    </message>
    <message>
        <source>Cumulative cost of each scenario</source>
        <translation>Kumulierte Kosten je Szenario</translation>
    </message>
    <message>
        <source>Crossover</source>
        <translation>Schnittpunkt</translation>
    </message>
</context>
<context>
    <name>tarvelo::CostPage</name>
    <message>
        <source>&amp;Points (% of the loan):</source>
        <translation>D&amp;isagio (% des Kredits):</translation>
    </message>
    <message>
        <source>Prepaid finance char&amp;ges:</source>
        <translation>Vorab gezahlte Kreditkos&amp;ten:</translation>
    </message>
    <message>
        <source>&amp;Other closing costs:</source>
        <translation>&amp;Weitere Nebenkosten:</translation>
    </message>
    <message>
        <source>Property &amp;tax a year:</source>
        <translation>&amp;Grundsteuer pro Jahr:</translation>
    </message>
    <message>
        <source>Home i&amp;nsurance a year:</source>
        <translation>Gebäudeversicherung p&amp;ro Jahr:</translation>
    </message>
    <message>
        <source>&amp;HOA dues a month:</source>
        <translation>&amp;Hausgeld pro Monat:</translation>
    </message>
    <message>
        <source>&amp;Mortgage insurance a month:</source>
        <translation>Kreditversicherung pro &amp;Monat:</translation>
    </message>
    <message>
        <source>or its yearly r&amp;ate (%):</source>
        <translation>oder ihr &amp;Jahressatz (%):</translation>
    </message>
    <message>
        <source>Home p&amp;rice (optional):</source>
        <translation>Kau&amp;fpreis (optional):</translation>
    </message>
    <message>
        <source>Mortgage insurance ends</source>
        <translation>Kreditversicherung endet</translation>
    </message>
    <message>
        <source>&amp;When insurance ends:</source>
        <translation>&amp;Versicherungsende:</translation>
    </message>
    <message>
        <source>Insurance ends</source>
        <translation>Versicherungsende</translation>
    </message>
    <message>
        <source>A date, or nothing</source>
        <translation>Ein Datum oder nichts</translation>
    </message>
    <message>
        <source>C&amp;losing date:</source>
        <translation>Absch&amp;lussdatum:</translation>
    </message>
    <message>
        <source>Per-diem interest counts</source>
        <translation>Zählweise der Zinsen pro Tag</translation>
    </message>
    <message>
        <source>Per-&amp;diem interest:</source>
        <translation>Zinsen &amp;pro Tag:</translation>
    </message>
    <message>
        <source>Per-diem interest</source>
        <translation>Zinsen pro Tag</translation>
    </message>
</context>
<context>
    <name>tarvelo::DateField</name>
    <message>
        <source>Calendar (F4)</source>
        <translation>Kalender (F4)</translation>
    </message>
    <message>
        <source>Type a date, as %1 or %2.</source>
        <translation>Ein Datum eingeben, als %1 oder %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole date: type it as %2 or %3.</source>
        <translation>„%1“ ist kein vollständiges Datum: als %2 oder %3 eingeben.</translation>
    </message>
    <message>
        <source>%1 is used until then.</source>
        <translation>Bis dahin gilt %1.</translation>
    </message>
    <message>
        <source>Calendar for %1</source>
        <translation>Kalender für %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::EventTableModel</name>
    <message>
        <source>Lump sum</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Rate change</source>
        <translation>Zinsänderung</translation>
    </message>
    <message>
        <source>Extra per payment</source>
        <translation>Extra je Rate</translation>
    </message>
    <message>
        <source>Payment change</source>
        <translation>Ratenänderung</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount or rate</source>
        <translation>Betrag oder Zinssatz</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Not in the schedule: it comes before the first payment</source>
        <translation>Nicht im Tilgungsplan: Es liegt vor der ersten Rate</translation>
    </message>
</context>
<context>
    <name>tarvelo::GoalBox</name>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Goal to solve for</source>
        <translation>Zu berechnendes Ziel</translation>
    </message>
    <message>
        <source>Extra each payment to be debt-free by a date</source>
        <translation>Extra je Rate, schuldenfrei bis zu einem Datum</translation>
    </message>
    <message>
        <source>Lump sum on a date to be debt-free by a date</source>
        <translation>Sondertilgung an einem Tag, schuldenfrei bis zu einem Datum</translation>
    </message>
    <message>
        <source>Largest loan for a monthly budget</source>
        <translation>Größter Kredit für ein Monatsbudget</translation>
    </message>
    <message>
        <source>Rate for a payment</source>
        <translation>Zinssatz für eine Rate</translation>
    </message>
    <message>
        <source>Shortest term under a payment cap</source>
        <translation>Kürzeste Laufzeit unter einer Ratenobergrenze</translation>
    </message>
    <message>
        <source>Debt-free by</source>
        <translation>Schuldenfrei bis</translation>
    </message>
    <message>
        <source>Lump sum paid on</source>
        <translation>Sondertilgung am</translation>
    </message>
    <message>
        <source>Goal amount</source>
        <translation>Zielbetrag</translation>
    </message>
    <message>
        <source>Solve the goal</source>
        <translation>Das Ziel berechnen</translation>
    </message>
    <message>
        <source>Apply the answer</source>
        <translation>Das Ergebnis anwenden</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Noch kein Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>Debt-free &amp;by:</source>
        <translation>Sc&amp;huldenfrei bis:</translation>
    </message>
    <message>
        <source>Lump sum &amp;on:</source>
        <translation>Sondertilgung a&amp;m:</translation>
    </message>
    <message>
        <source>Monthly &amp;budget:</source>
        <translation>Monatsb&amp;udget:</translation>
    </message>
    <message>
        <source>Target &amp;payment:</source>
        <translation>Ziel&amp;rate:</translation>
    </message>
    <message>
        <source>Type the amount as a number above 0.</source>
        <translation>Den Betrag als Zahl über 0 eingeben.</translation>
    </message>
    <message>
        <source>Solving…</source>
        <translation>Wird berechnet…</translation>
    </message>
    <message>
        <source>Pay %1 more with every payment.</source>
        <translation>Mit jeder Rate %1 mehr zahlen.</translation>
    </message>
    <message>
        <source>Pay a lump sum of %1 on %2.</source>
        <translation>Am %2 eine Sondertilgung von %1 zahlen.</translation>
    </message>
    <message>
        <source>The largest loan that fits the budget is %1.</source>
        <translation>Der größte Kredit, der ins Budget passt, beträgt %1.</translation>
    </message>
    <message>
        <source>At %1 % the payment meets the target.</source>
        <translation>Bei %1 % erreicht die Rate das Ziel.</translation>
    </message>
    <message numerus="yes">
        <source>A term of %n month(s) keeps the payment under the cap.</source>
        <translation>
            <numerusform>Eine Laufzeit von %n Monat hält die Rate unter der Obergrenze.</numerusform>
            <numerusform>Eine Laufzeit von %n Monaten hält die Rate unter der Obergrenze.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Cancel the solve</source>
        <translation>Die Berechnung abbrechen</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Berech&amp;nen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>An&amp;wenden</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ab&amp;brechen</translation>
    </message>
    <message>
        <source>Payment ca&amp;p:</source>
        <translation>Raten&amp;obergrenze:</translation>
    </message>
    <message>
        <source>Type the date whole first.</source>
        <translation>Zuerst das Datum vollständig eingeben.</translation>
    </message>
</context>
<context>
    <name>tarvelo::ImportDialog</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Import Payments – %1</source>
        <translation>Zahlungen importieren – %1</translation>
    </message>
    <message>
        <source>Statement format</source>
        <translation>Format des Auszugs</translation>
    </message>
    <message>
        <source>OFX / QFX</source>
        <translation>OFX / QFX</translation>
    </message>
    <message>
        <source>CAMT.053 (XML)</source>
        <translation>CAMT.053 (XML)</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Days a payment may lie from its due date</source>
        <translation>Tage, die eine Zahlung von ihrer Fälligkeit abweichen darf</translation>
    </message>
    <message>
        <source>&amp;Days from the due date:</source>
        <translation>&amp;Tage ab Fälligkeit:</translation>
    </message>
    <message>
        <source>Date column</source>
        <translation>Datumsspalte</translation>
    </message>
    <message>
        <source>Amount column</source>
        <translation>Betragsspalte</translation>
    </message>
    <message>
        <source>Text column</source>
        <translation>Textspalte</translation>
    </message>
    <message>
        <source>Reference column</source>
        <translation>Referenzspalte</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Da&amp;te:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Betrag:</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xt:</translation>
    </message>
    <message>
        <source>&amp;Reference:</source>
        <translation>&amp;Referenz:</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Field separator</source>
        <translation>Feldtrennzeichen</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Heading lines</source>
        <translation>Kopfzeilen</translation>
    </message>
    <message>
        <source>Written as:</source>
        <translation>Schreibweise:</translation>
    </message>
    <message>
        <source>Date f&amp;ormat:</source>
        <translation>Dat&amp;umsformat:</translation>
    </message>
    <message>
        <source>D&amp;ecimal:</source>
        <translation>D&amp;ezimal:</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>Trenn&amp;zeichen:</translation>
    </message>
    <message>
        <source>&amp;Heading lines:</source>
        <translation>&amp;Kopfzeilen:</translation>
    </message>
    <message>
        <source>Only rows whose text holds</source>
        <translation>Nur Zeilen, deren Text enthält</translation>
    </message>
    <message>
        <source>Only rows &amp;with the text:</source>
        <translation>Nur Zeilen &amp;mit dem Text:</translation>
    </message>
    <message>
        <source>&amp;Payments are shown as positive amounts</source>
        <translation>&amp;Zahlungen erscheinen als positive Beträge</translation>
    </message>
    <message>
        <source>Payments are shown as positive amounts</source>
        <translation>Zahlungen erscheinen als positive Beträge</translation>
    </message>
    <message>
        <source>Statement rows</source>
        <translation>Zeilen des Auszugs</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fälligkeit</translation>
    </message>
    <message>
        <source>Enter as</source>
        <translation>Erfassen als</translation>
    </message>
    <message>
        <source>Enter the selected rows as</source>
        <translation>Gewählte Zeilen erfassen als</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Ausgelassen</translation>
    </message>
    <message>
        <source>Regular payment</source>
        <translation>Reguläre Rate</translation>
    </message>
    <message>
        <source>Extra principal</source>
        <translation>Zusätzliche Tilgung</translation>
    </message>
    <message>
        <source>Escrow</source>
        <translation>Treuhand</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>E&amp;nter the selected rows as:</source>
        <translation>Gewählte Zeilen erfassen &amp;als:</translation>
    </message>
    <message>
        <source>Import message</source>
        <translation>Importmeldung</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Import the placed payments</source>
        <translation>Die zugeordneten Zahlungen importieren</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Den Import abbrechen</translation>
    </message>
    <message>
        <source>Reading the statement…</source>
        <translation>Auszug wird gelesen…</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 wurde nicht gelesen: %2</translation>
    </message>
    <message>
        <source>to place</source>
        <translation>zuzuordnen</translation>
    </message>
    <message>
        <source>imported before</source>
        <translation>bereits importiert</translation>
    </message>
    <message>
        <source>not a payment</source>
        <translation>keine Zahlung</translation>
    </message>
    <message>
        <source>%1 payments, %2 of them to place; %3 imported before. %4 will be entered.</source>
        <translation>%1 Zahlungen, davon %2 zuzuordnen; %3 bereits importiert. %4 werden erfasst.</translation>
    </message>
</context>
<context>
    <name>tarvelo::MainWindow</name>
    <message>
        <source>Loan Tarvelo</source>
        <translation>Loan Tarvelo</translation>
    </message>
    <message>
        <source>At a Glance</source>
        <translation>Auf einen Blick</translation>
    </message>
    <message>
        <source>Cancel the calculation</source>
        <translation>Berechnung abbrechen</translation>
    </message>
    <message>
        <source>Start a new loan</source>
        <translation>Einen neuen Kredit beginnen</translation>
    </message>
    <message>
        <source>Open an existing loan</source>
        <translation>Einen vorhandenen Kredit öffnen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print an amorization report</source>
        <translation>Einen Tilgungsbericht drucken</translation>
    </message>
    <message>
        <source>Save the loan</source>
        <translation>Den Kredit speichern</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>Calculate the amortization (F9)</source>
        <translation>Den Tilgungsplan berechnen (F9)</translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation>Weitere Werkzeugleistenknöpfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>E&amp;xport Schedule as CSV…</source>
        <translation>&amp;Tilgungsplan als CSV exportieren…</translation>
    </message>
    <message>
        <source>Export C&amp;hart…</source>
        <translation>Diagramm &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Calculate Amortization</source>
        <translation>&amp;Tilgungsplan berechnen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>&amp;Full Amortization</source>
        <translation>&amp;Vollständiger Tilgungsplan</translation>
    </message>
    <message>
        <source>At a &amp;Glance</source>
        <translation>&amp;Auf einen Blick</translation>
    </message>
    <message>
        <source>&amp;Plan…</source>
        <translation>&amp;Plan…</translation>
    </message>
    <message>
        <source>&amp;T &amp;&amp; D</source>
        <translation>Be&amp;griffe</translation>
    </message>
    <message>
        <source>Terms and Definitions</source>
        <translation>Begriffe und Definitionen</translation>
    </message>
    <message>
        <source>&amp;Q &amp;&amp; A</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <source>Questions and Answers</source>
        <translation>Fragen und Antworten</translation>
    </message>
    <message>
        <source>About Loan Tarvelo</source>
        <translation>Über Loan Tarvelo</translation>
    </message>
    <message>
        <source>Calculate as the &amp;Toolbar Button</source>
        <translation>&amp;Wie die Werkzeugleiste berechnen</translation>
    </message>
    <message>
        <source>Report: amortization schedule</source>
        <translation>Bericht: Tilgungsplan</translation>
    </message>
    <message>
        <source>Report: refinance comparison</source>
        <translation>Bericht: Umschuldungsvergleich</translation>
    </message>
    <message>
        <source>The report was not printed: the last calculation did not complete.</source>
        <translation>Der Bericht wurde nicht gedruckt: Die letzte Berechnung wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The schedule was not printed: the last calculation did not complete.</source>
        <translation>Der Tilgungsplan wurde nicht gedruckt: Die letzte Berechnung wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>There is no schedule to export: the last calculation did not complete.</source>
        <translation>Es gibt keinen Tilgungsplan zum Exportieren: Die letzte Berechnung wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The banner&apos;s link &quot;%1&quot; was not opened: only http, https and mailto addresses are opened</source>
        <translation>Der Link „%1“ des Banners wurde nicht geöffnet: Nur http-, https- und mailto-Adressen werden geöffnet</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Recent P&amp;lans</source>
        <translation>&amp;Letzte Pläne</translation>
    </message>
    <message>
        <source>&amp;Summary </source>
        <translation>&amp;Zusammenfassung </translation>
    </message>
    <message>
        <source>the term is over 1,000 years.</source>
        <translation>die Laufzeit beträgt über 1,000 Jahre.</translation>
    </message>
    <message>
        <source>The schedule was not calculated: %1</source>
        <translation>Der Tilgungsplan wurde nicht berechnet: %1</translation>
    </message>
    <message>
        <source>The comparison stopped: %1</source>
        <translation>Der Vergleich wurde angehalten: %1</translation>
    </message>
    <message>
        <source>Save Schedule Inputs</source>
        <translation>Eingaben des Tilgungsplans speichern</translation>
    </message>
    <message>
        <source>There is no schedule to export: File &gt; New cleared it; calculate first.</source>
        <translation>Es gibt keinen Tilgungsplan zum Exportieren: Datei &gt; Neu hat ihn gelöscht; zuerst berechnen.</translation>
    </message>
    <message>
        <source>%1 over %2 years at %3 %</source>
        <translation>%1 über %2 Jahre zu %3 %</translation>
    </message>
    <message>
        <source>Loan %1</source>
        <translation>Kredit %1</translation>
    </message>
    <message>
        <source>, %1 extra a month</source>
        <translation>, %1 extra pro Monat</translation>
    </message>
    <message>
        <source>, %1 extra a year</source>
        <translation>, %1 extra pro Jahr</translation>
    </message>
    <message>
        <source>Original loan %1; new loan %2</source>
        <translation>Alter Kredit %1; neuer Kredit %2</translation>
    </message>
    <message>
        <source>Loan &amp;Book…</source>
        <translation>Kredit&amp;buch…</translation>
    </message>
    <message>
        <source>Lo&amp;an Tarvelo</source>
        <translation>Lo&amp;an Tarvelo</translation>
    </message>
    <message>
        <source>S&amp;hould I Refinance?</source>
        <translation>&amp;Umschulden?</translation>
    </message>
    <message>
        <source>About Tarvelo</source>
        <translation>Über Tarvelo</translation>
    </message>
</context>
<context>
    <name>tarvelo::NumberFields</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo that reading</source>
        <translation>Diese Lesart rückgängig machen</translation>
    </message>
</context>
<context>
    <name>tarvelo::PageCalculation</name>
    <message>
        <source>Calculating... press Esc to cancel</source>
        <translation>Berechnung läuft... Esc zum Abbrechen drücken</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Berechnung abgebrochen</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanAnswer</name>
    <message>
        <source>Payment %1, %2 payments, paid off %3 (without the plan %4).</source>
        <translation>Rate %1, %2 Raten, Tilgungsende %3 (ohne den Plan %4).</translation>
    </message>
    <message>
        <source>Payment %1, %2 payments, paid off %3.</source>
        <translation>Rate %1, %2 Raten, Tilgungsende %3.</translation>
    </message>
    <message>
        <source>From %1 the payment is %2.</source>
        <translation>Ab %1 beträgt die Rate %2.</translation>
    </message>
    <message numerus="yes">
        <source>It changes %n more time(s).</source>
        <translation>
            <numerusform>Sie ändert sich noch %n Mal.</numerusform>
            <numerusform>Sie ändert sich noch %n Mal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Interest %1; without the plan the loan never repays, so no saving is shown.</source>
        <translation>Zinsen %1; ohne den Plan wird der Kredit nie getilgt, daher wird keine Ersparnis gezeigt.</translation>
    </message>
    <message>
        <source>Interest %1 (without the plan %2): %3 saved.</source>
        <translation>Zinsen %1 (ohne den Plan %2): %3 gespart.</translation>
    </message>
    <message>
        <source>Interest %1 (without the plan %2): the plan costs %3 more.</source>
        <translation>Zinsen %1 (ohne den Plan %2): Der Plan kostet %3 mehr.</translation>
    </message>
    <message>
        <source>Paid off %1 months sooner.</source>
        <translation>%1 Monate früher getilgt.</translation>
    </message>
    <message>
        <source>Paid off %1 months later.</source>
        <translation>%1 Monate später getilgt.</translation>
    </message>
    <message>
        <source>Mortgage insurance ends with payment %1 on %2.</source>
        <translation>Die Kreditversicherung endet mit Rate %1 am %2.</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanFiles</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] - Loan Plan</source>
        <translation>%1[*] - Kreditplan</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Plan öffnen</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Plan speichern</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanOutputs</name>
    <message>
        <source>The plan has no schedule: %1</source>
        <translation>Der Plan hat keinen Tilgungsplan: %1</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>There is no comparison to write: %1</source>
        <translation>Es gibt keinen Vergleich zum Schreiben: %1</translation>
    </message>
    <message>
        <source>Export Schedule as CSV</source>
        <translation>Tilgungsplan als CSV exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export Comparison as CSV</source>
        <translation>Vergleich als CSV exportieren</translation>
    </message>
    <message>
        <source>-comparison</source>
        <translation>-vergleich</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanScheduleModel</name>
    <message>
        <source>+ %1</source>
        <translation>+ %1</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message numerus="yes">
        <source>%n payment(s)</source>
        <translation>
            <numerusform>%n Rate</numerusform>
            <numerusform>%n Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>Payment Number</source>
        <translation>Ratennummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>%1 (last)</source>
        <translation>%1 (letzte)</translation>
    </message>
    <message>
        <source>Mortgage Insurance</source>
        <translation>Kreditversicherung</translation>
    </message>
    <message>
        <source>Property Tax</source>
        <translation>Grundsteuer</translation>
    </message>
    <message>
        <source>Home Insurance</source>
        <translation>Gebäudeversicherung</translation>
    </message>
    <message>
        <source>HOA Dues</source>
        <translation>Hausgeld</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Gesamtkosten</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanSheet</name>
    <message>
        <source>%1: lump sum %2, payment kept</source>
        <translation>%1: Sondertilgung %2, Rate beibehalten</translation>
    </message>
    <message>
        <source>%1: lump sum %2, payment lowered</source>
        <translation>%1: Sondertilgung %2, Rate gesenkt</translation>
    </message>
    <message>
        <source>%1: rate %2%, payment kept</source>
        <translation>%1: Zinssatz %2%, Rate beibehalten</translation>
    </message>
    <message>
        <source>%1: rate %2%, payment recomputed</source>
        <translation>%1: Zinssatz %2%, Rate neu berechnet</translation>
    </message>
    <message>
        <source>%1: extra %2 per payment until %3</source>
        <translation>%1: Extra %2 je Rate bis %3</translation>
    </message>
    <message>
        <source>%1: extra %2 per payment</source>
        <translation>%1: Extra %2 je Rate</translation>
    </message>
    <message>
        <source>%1: payment %2</source>
        <translation>%1: Rate %2</translation>
    </message>
    <message>
        <source>Loan amount %1, balance %2, rate %3% (%4), term %5 months</source>
        <translation>Kreditbetrag %1, Restschuld %2, Zinssatz %3% (%4), Laufzeit %5 Monate</translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation>kanadisch</translation>
    </message>
    <message>
        <source>US</source>
        <translation>US</translation>
    </message>
    <message>
        <source>First payment %1, %2, %3 rounding</source>
        <translation>Erste Rate %1, %2, Rundung %3</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Keine Ereignisse</translation>
    </message>
    <message>
        <source>Payment Number</source>
        <translation>Ratennummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Loan plan</source>
        <translation>Kreditplan</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Plan…</source>
        <translation>Plan ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save Plan…</source>
        <translation>Plan &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Export Schedule as CSV…</source>
        <translation>Tilgungsplan als &amp;CSV exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Payment frequency</source>
        <translation>Zahlungsweise</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Datum der ersten Rate</translation>
    </message>
    <message>
        <source>First &amp;payment:</source>
        <translation>Erste R&amp;ate:</translation>
    </message>
    <message>
        <source>&amp;Rounding:</source>
        <translation>R&amp;undung:</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Kind of event to add</source>
        <translation>Art des hinzuzufügenden Ereignisses</translation>
    </message>
    <message>
        <source>Add event</source>
        <translation>Ereignis hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove event</source>
        <translation>Ereignis entfernen</translation>
    </message>
    <message>
        <source>Dated schedule</source>
        <translation>Datierter Tilgungsplan</translation>
    </message>
    <message>
        <source>Enter on a year&apos;s line folds or unfolds it</source>
        <translation>Eingabetaste auf der Zeile eines Jahres klappt es auf oder zu</translation>
    </message>
    <message>
        <source>Events (each from the first payment on or after its date):</source>
        <translation>Ereignisse (jeweils ab der ersten Rate an oder nach seinem Datum):</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Zahlungsweise</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>No problem</source>
        <translation>Kein Problem</translation>
    </message>
    <message>
        <source>S&amp;cenario</source>
        <translation>&amp;Szenario</translation>
    </message>
    <message>
        <source>&amp;Add Scenario</source>
        <translation>&amp;Neues Szenario</translation>
    </message>
    <message>
        <source>&amp;Remove Scenario</source>
        <translation>Szenario &amp;entfernen</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Szenarien</translation>
    </message>
    <message>
        <source>Add Scenar&amp;io</source>
        <translation>Neues Szenar&amp;io</translation>
    </message>
    <message>
        <source>Add scenario</source>
        <translation>Szenario hinzufügen</translation>
    </message>
    <message>
        <source>Remove Scenario</source>
        <translation>Szenario entfernen</translation>
    </message>
    <message>
        <source>Remove scenario</source>
        <translation>Szenario entfernen</translation>
    </message>
    <message>
        <source>Scenario name</source>
        <translation>Szenarioname</translation>
    </message>
    <message>
        <source>Canadian (semi-annual) compounding</source>
        <translation>Kanadische (halbjährliche) Verzinsung</translation>
    </message>
    <message>
        <source>Canadian compounding</source>
        <translation>Kanadische Verzinsung</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>Betra&amp;g:</translation>
    </message>
    <message>
        <source>Ra&amp;te (%):</source>
        <translation>Zinssa&amp;tz (%):</translation>
    </message>
    <message>
        <source>Term (mont&amp;hs):</source>
        <translation>Laufzeit (&amp;Monate):</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Scenario inputs</source>
        <translation>Eingaben des Szenarios</translation>
    </message>
    <message>
        <source>Loan and events</source>
        <translation>Kredit und Ereignisse</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Schedule and comparison</source>
        <translation>Tilgungsplan und Vergleich</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Verzinsung</translation>
    </message>
    <message>
        <source>Add Scenario</source>
        <translation>Szenario hinzufügen</translation>
    </message>
    <message>
        <source>Rename Scenario</source>
        <translation>Szenario umbenennen</translation>
    </message>
    <message>
        <source>Apply Goal</source>
        <translation>Ziel anwenden</translation>
    </message>
    <message>
        <source>Export Co&amp;mparison as CSV…</source>
        <translation>&amp;Vergleich als CSV exportieren…</translation>
    </message>
    <message>
        <source>Print Compa&amp;rison…</source>
        <translation>Vergleich d&amp;rucken…</translation>
    </message>
    <message>
        <source>Years kept</source>
        <translation>Jahre gehalten</translation>
    </message>
    <message>
        <source>No totals</source>
        <translation>Keine Summen</translation>
    </message>
    <message>
        <source>Fre&amp;quency:</source>
        <translation>&amp;Zahlungsweise:</translation>
    </message>
    <message>
        <source>Ne&amp;w event:</source>
        <translation>Neues Ere&amp;ignis:</translation>
    </message>
    <message>
        <source>Figures worked exactly, as the main window works them.</source>
        <translation>Werte exakt berechnet, wie im Hauptfenster.</translation>
    </message>
    <message>
        <source>Figures rounded: %1. The main window works exactly, so its totals can differ by a few cents.</source>
        <translation>Werte gerundet: %1. Das Hauptfenster rechnet exakt, daher können seine Summen um einige Cent abweichen.</translation>
    </message>
    <message>
        <source>Cost if kept: what is paid at closing and until then, plus the balance still owed. Bold: the cheapest. Points pay back counts only the lower monthly cost; cost if kept also counts the lower balance, so both can be right.</source>
        <translation>Kosten nach N Jahren: was bei Abschluss und bis dahin gezahlt wird, plus die noch offene Restschuld. Fett: das günstigste. Die Disagio-Amortisation zählt nur die niedrigeren Monatskosten; die Kosten nach N Jahren zählen auch die niedrigere Restschuld, daher können beide stimmen.</translation>
    </message>
</context>
<context>
    <name>tarvelo::VersionText</name>
    <message>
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
