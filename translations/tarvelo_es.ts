<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the Loan Tarvelo developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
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

Fields: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
  (check boxes: canadian, o_canadian, n_canadian; n_length is read only)

An error box the window would show is written to standard error as one line
and the run goes on; a step the window would end quietly ends quietly.
Exit status: 0 when the run ends; 1 when --choose names an entry that is not
in the list (the run stops there) or the data folder cannot be made; 2 for a
bad command line (nothing runs).
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>no data folder is known for this user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the data folder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot work in the data folder </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlanceChart</name>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid each year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid every %1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlancePanel</name>
    <message>
        <source>At a Glance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a Glance scroll area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a Glance content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a Glance title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With extras heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without extras heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 without extras value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly extra value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest saved value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time saved value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original loan total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New loan total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount put down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid each year chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running cost chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not within the term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charts are written as .png or .svg files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop could not open %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>.
Reports are written to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Loan Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a Glance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print an amorization report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the amortization (F9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should I Refinance?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Schedule as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export C&amp;hart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate Amortization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Amortization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a &amp;Glance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;T &amp;&amp; D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms and Definitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Q &amp;&amp; A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions and Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Loan Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate as the &amp;Toolbar Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report: amortization schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report: refinance comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was not printed: the last calculation did not complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule was not printed: the last calculation did not complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no schedule to export: the last calculation did not complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The banner&apos;s link &quot;%1&quot; was not opened: only http, https and mailto addresses are opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>All files (*.*) (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Schedule as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Could not put back the earlier %1: %2. It is kept as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printable report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadBackCue</name>
    <message>
        <source>Too large a number to hold — calculations with it stop; type a smaller number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as %1 — type a whole number: digits only, no thousands separators, no % or $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as %1 — type digits with one &apos;%2&apos;, no thousands separators, no % or $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read whole: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportArea</name>
    <message>
        <source>Report area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tab bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> divider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StalePageBar</name>
    <message>
        <source>Page out of date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page out of date message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the page again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Enter the term of the loan in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the mortgage amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculated monthly loan payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the PMI Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Loan Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Loan Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;rm of Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original term of loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original loan: term in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interest Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original loan: interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Canadian rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original loan: the rate is compounded twice a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Amo&amp;unt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original loan amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original loan: loan amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original loan: monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;MI Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original PMI payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original loan: mortgage insurance payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments Ma&amp;de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number of payments made to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original loan: payments made to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term &amp;of Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New term of loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New loan: term in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intere&amp;st Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New loan: interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Canadian rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New loan: the rate is compounded twice a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loan Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New loan amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New loan: loan amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;yment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New loan: monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMI Payme&amp;nt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New PMI payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New loan: mortgage insurance payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;wn Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Amount used as a  Down Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New loan: down payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Closing Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Closing Cost of the Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New loan: closing costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the length you plan on having the mortgage (Years).  Used to calculate how much saved for short term loans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of new loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New loan: years the loan is kept, equal to its term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term of loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan: term in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan: yearly interest rate in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canadian rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan: the rate is compounded twice a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan: amount borrowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current &amp;Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the current balance of the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan: balance still owed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dditional Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the extra monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan: extra payment every month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;nnually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the extra annual payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional annual payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan: extra payment once a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan: calculated monthly payment</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
