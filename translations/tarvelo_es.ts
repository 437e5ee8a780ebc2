<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../app/help/aboutbox.cpp" line="66"/>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <location filename="../app/help/aboutbox.cpp" line="75"/>
        <source>Written by the Loan Tarvelo developers</source>
        <translation>Escrito por los desarrolladores de Loan Tarvelo</translation>
    </message>
    <message>
        <location filename="../app/help/aboutbox.cpp" line="79"/>
        <source>License GPLv3+: GNU GPL version 3 or later</source>
        <translation>Licencia GPLv3+: GNU GPL versión 3 o posterior</translation>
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
  (casillas: canadian, o_canadian, n_canadian; n_length es de solo lectura)

Un cuadro de error que la ventana mostraría se escribe en la salida de error como una
línea y la ejecución sigue; un paso que la ventana terminaría en silencio termina en silencio.
Estado de salida: 0 cuando la ejecución termina; 1 cuando --choose nombra una entrada que no
está en la lista (la ejecución se detiene allí) o no se puede crear la carpeta de datos;
2 para una línea de órdenes errónea (no se ejecuta nada).
</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <location filename="../app/desktop/datafolder.cpp" line="27"/>
        <source>no data folder is known for this user</source>
        <translation>no se conoce ninguna carpeta de datos para este usuario</translation>
    </message>
    <message>
        <location filename="../app/desktop/datafolder.cpp" line="29"/>
        <source>cannot make the data folder </source>
        <translation>no se puede crear la carpeta de datos </translation>
    </message>
    <message>
        <location filename="../app/desktop/datafolder.cpp" line="32"/>
        <source>cannot work in the data folder </source>
        <translation>no se puede trabajar en la carpeta de datos </translation>
    </message>
</context>
<context>
    <name>GlanceChart</name>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="115"/>
        <location filename="../app/glance/glancechart.cpp" line="121"/>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="238"/>
        <location filename="../app/glance/glancechart.cpp" line="241"/>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="240"/>
        <source>With extras</source>
        <translation>Con extras</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="246"/>
        <source>Without extras</source>
        <translation>Sin extras</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="257"/>
        <source>Paid each year</source>
        <translation>Pagado cada año</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="258"/>
        <source>Paid every %1 years</source>
        <translation>Pagado cada %1 años</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="261"/>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="263"/>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="279"/>
        <source>Running cost</source>
        <translation>Coste acumulado</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="282"/>
        <source>Break-even</source>
        <translation>Punto de equilibrio</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="292"/>
        <source>Keep loan</source>
        <translation>Mantener préstamo</translation>
    </message>
    <message>
        <location filename="../app/glance/glancechart.cpp" line="297"/>
        <source>Refinance</source>
        <translation>Refinanciar</translation>
    </message>
</context>
<context>
    <name>GlancePanel</name>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="90"/>
        <location filename="../app/glance/glancepanel.cpp" line="115"/>
        <source>At a Glance</source>
        <translation>De un vistazo</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="103"/>
        <source>At a Glance scroll area</source>
        <translation>De un vistazo, área de desplazamiento</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="112"/>
        <source>At a Glance content</source>
        <translation>De un vistazo, contenido</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="117"/>
        <source>At a Glance title</source>
        <translation>De un vistazo, título</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="127"/>
        <source>No schedule</source>
        <translation>Sin cuadro</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="137"/>
        <source>With extras</source>
        <translation>Con extras</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="138"/>
        <source>With extras heading</source>
        <translation>Encabezado Con extras</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="139"/>
        <source>Without</source>
        <translation>Sin</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="140"/>
        <source>Without extras heading</source>
        <translation>Encabezado Sin extras</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="145"/>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="146"/>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="147"/>
        <source>Paid off in</source>
        <translation>Pagado en</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="148"/>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="149"/>
        <source>Total paid</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="155"/>
        <location filename="../app/glance/glancepanel.cpp" line="204"/>
        <source>%1 value</source>
        <translation>%1, valor</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="158"/>
        <source>%1 without extras value</source>
        <translation>%1 sin extras, valor</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="164"/>
        <location filename="../app/glance/glancepanel.cpp" line="165"/>
        <source>Yearly extra</source>
        <translation>Extra anual</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="167"/>
        <source>Yearly extra value</source>
        <translation>Extra anual, valor</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="173"/>
        <location filename="../app/glance/glancepanel.cpp" line="174"/>
        <source>Interest saved</source>
        <translation>Intereses ahorrados</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="176"/>
        <source>Interest saved value</source>
        <translation>Intereses ahorrados, valor</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="179"/>
        <location filename="../app/glance/glancepanel.cpp" line="180"/>
        <source>Time saved</source>
        <translation>Tiempo ahorrado</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="182"/>
        <source>Time saved value</source>
        <translation>Tiempo ahorrado, valor</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="192"/>
        <source>Original loan total</source>
        <translation>Total préstamo actual</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="193"/>
        <source>New loan total</source>
        <translation>Total préstamo nuevo</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="194"/>
        <source>Closing costs</source>
        <translation>Gastos de cierre</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="195"/>
        <source>Amount put down</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="196"/>
        <source>Net saving</source>
        <translation>Ahorro neto</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="197"/>
        <source>Monthly saving</source>
        <translation>Ahorro mensual</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="198"/>
        <source>Break-even</source>
        <translation>Punto de equilibrio</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="209"/>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="233"/>
        <source>Balance chart</source>
        <translation>Gráfico del saldo</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="235"/>
        <source>Paid each year chart</source>
        <translation>Gráfico pagado por año</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="237"/>
        <source>Running cost chart</source>
        <translation>Gráfico del coste acumulado</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="330"/>
        <source>not within the term</source>
        <translation>no dentro del plazo</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="347"/>
        <source> more</source>
        <translation> más</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="471"/>
        <source>charts are written as .png or .svg files</source>
        <translation>los gráficos se escriben como archivos .png o .svg</translation>
    </message>
    <message>
        <location filename="../app/glance/glancepanel.cpp" line="519"/>
        <source>the picture could not be made</source>
        <translation>no se pudo crear la imagen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../app/help/helpwindow.cpp" line="92"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location filename="../app/help/helpwindow.cpp" line="94"/>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <location filename="../app/help/helpwindow.cpp" line="100"/>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <location filename="../app/help/helpwindow.cpp" line="30"/>
        <source>The desktop could not open %1</source>
        <translation>El escritorio no pudo abrir %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../app/main.cpp" line="148"/>
        <source>.
Reports are written to </source>
        <translation>.
Los informes se escriben en </translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="150"/>
        <source> instead.</source>
        <translation> en su lugar.</translation>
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
        <translation>De un vistazo</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="110"/>
        <source>Cancel the calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="191"/>
        <source>Start a new loan</source>
        <translation>Empezar un préstamo nuevo</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="192"/>
        <source>Open an existing loan</source>
        <translation>Abrir un préstamo existente</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="193"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="194"/>
        <source>Print an amorization report</source>
        <translation>Imprimir un informe de amortización</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="196"/>
        <source>Save the loan</source>
        <translation>Guardar el préstamo</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="198"/>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="199"/>
        <source>Calculate the amortization (F9)</source>
        <translation>Calcular la amortización (F9)</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="213"/>
        <source>Should I Refinance?</source>
        <translation>¿Refinanciar?</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="223"/>
        <source>More toolbar buttons</source>
        <translation>Más botones de la barra</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="236"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="238"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="239"/>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="240"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="242"/>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="245"/>
        <source>E&amp;xport Schedule as CSV…</source>
        <translation>E&amp;xportar cuadro como CSV…</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="247"/>
        <source>Export C&amp;hart…</source>
        <translation>Exportar g&amp;ráfico…</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="249"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="250"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="258"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="261"/>
        <source>&amp;Calculate Amortization</source>
        <translation>&amp;Calcular amortización</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="263"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="266"/>
        <source>&amp;Full Amortization</source>
        <translation>Amortización &amp;completa</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="270"/>
        <source>Summary </source>
        <translation>Resumen </translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="274"/>
        <source>At a &amp;Glance</source>
        <translation>&amp;De un vistazo</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="277"/>
        <source>&amp;Plan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="286"/>
        <source>&amp;T &amp;&amp; D</source>
        <translation>&amp;Glosario</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="287"/>
        <source>Terms and Definitions</source>
        <translation>Términos y definiciones</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="288"/>
        <source>&amp;Q &amp;&amp; A</source>
        <translation>&amp;Preguntas</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="289"/>
        <source>Questions and Answers</source>
        <translation>Preguntas y respuestas</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="291"/>
        <source>&amp;About Tarvelo</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="292"/>
        <source>About Loan Tarvelo</source>
        <translation>Acerca de Loan Tarvelo</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="298"/>
        <source>Calculate as the &amp;Toolbar Button</source>
        <translation>Calcular como la &amp;barra</translation>
    </message>
    <message>
        <location filename="../app/mainwindowcommands.cpp" line="205"/>
        <source>Report: amortization schedule</source>
        <translation>Informe: cuadro de amortización</translation>
    </message>
    <message>
        <location filename="../app/mainwindowcommands.cpp" line="206"/>
        <source>Report: refinance comparison</source>
        <translation>Informe: comparación de refinanciación</translation>
    </message>
    <message>
        <location filename="../app/mainwindowcommands.cpp" line="273"/>
        <source>The report was not printed: the last calculation did not complete.</source>
        <translation>El informe no se imprimió: el último cálculo no se completó.</translation>
    </message>
    <message>
        <location filename="../app/mainwindowcommands.cpp" line="302"/>
        <source>The schedule was not printed: the last calculation did not complete.</source>
        <translation>El cuadro no se imprimió: el último cálculo no se completó.</translation>
    </message>
    <message>
        <location filename="../app/mainwindowcommands.cpp" line="343"/>
        <source>There is no schedule to export: the last calculation did not complete.</source>
        <translation>No hay cuadro que exportar: el último cálculo no se completó.</translation>
    </message>
    <message>
        <location filename="../app/mainwindowcommands.cpp" line="381"/>
        <source>The banner&apos;s link &quot;%1&quot; was not opened: only http, https and mailto addresses are opened</source>
        <translation>El enlace «%1» del banner no se abrió: solo se abren direcciones http, https y mailto</translation>
    </message>
    <message>
        <location filename="../app/mainwindowglance.cpp" line="96"/>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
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
        <translation type="unfinished">Cuota</translation>
    </message>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="160"/>
        <source>Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="162"/>
        <source>Interest</source>
        <translation type="unfinished">Intereses</translation>
    </message>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="164"/>
        <source>Principal</source>
        <translation type="unfinished">Capital</translation>
    </message>
    <message>
        <location filename="../app/plan/planmodel.cpp" line="166"/>
        <source>Balance</source>
        <translation type="unfinished">Saldo</translation>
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
        <translation type="unfinished">&amp;Archivo</translation>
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
        <translation type="unfinished">&amp;Editar</translation>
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
        <translation type="unfinished">Saldo</translation>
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
        <translation type="unfinished">Exportar cuadro como CSV</translation>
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
        <translation type="unfinished">Imprimir</translation>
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
        <translation>Todos los archivos (*.*) (*)</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="80"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="81"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="82"/>
        <source>Export Schedule as CSV</source>
        <translation>Exportar cuadro como CSV</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="87"/>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="88"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="102"/>
        <source>Export Chart</source>
        <translation>Exportar gráfico</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="119"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location filename="../app/desktop/desktopplatform.cpp" line="123"/>
        <source>Replace the existing file?</source>
        <translation>¿Reemplazar el archivo existente?</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <location filename="../app/printcommands.cpp" line="110"/>
        <source>Could not put back the earlier %1: %2. It is kept as %3.</source>
        <translation>No se pudo restaurar el anterior %1: %2. Se conserva como %3.</translation>
    </message>
    <message>
        <location filename="../app/printcommands.cpp" line="163"/>
        <source>Printing page %1 of %2</source>
        <translation>Imprimiendo página %1 de %2</translation>
    </message>
    <message>
        <location filename="../app/printcommands.cpp" line="173"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../app/printcommands.cpp" line="204"/>
        <source>Printable report</source>
        <translation>Informe imprimible</translation>
    </message>
</context>
<context>
    <name>ReadBackCue</name>
    <message>
        <location filename="../app/worksheets/readbackcue.cpp" line="33"/>
        <source>Too large a number to hold — calculations with it stop; type a smaller number</source>
        <translation>Número demasiado grande — los cálculos se detienen; escriba un número menor</translation>
    </message>
    <message>
        <location filename="../app/worksheets/readbackcue.cpp" line="40"/>
        <source>Read as %1 — type a whole number: digits only, no thousands separators, no % or $</source>
        <translation>Leído como %1 — escriba un número entero: solo dígitos, sin separadores de miles, sin % ni $</translation>
    </message>
    <message>
        <location filename="../app/worksheets/readbackcue.cpp" line="45"/>
        <source>Read as %1 — type digits with one &apos;%2&apos;, no thousands separators, no % or $</source>
        <translation>Leído como %1 — escriba dígitos con un solo &apos;%2&apos;, sin separadores de miles, sin % ni $</translation>
    </message>
    <message>
        <location filename="../app/worksheets/readbackcue.cpp" line="56"/>
        <source>Not read whole: </source>
        <translation>No leído entero: </translation>
    </message>
</context>
<context>
    <name>ReportArea</name>
    <message>
        <location filename="../app/reportarea.cpp" line="23"/>
        <source>Report area</source>
        <translation>Área del informe</translation>
    </message>
    <message>
        <location filename="../app/reportarea.cpp" line="25"/>
        <location filename="../app/reportarea.cpp" line="29"/>
        <location filename="../app/reportarea.cpp" line="31"/>
        <location filename="../app/reportarea.cpp" line="38"/>
        <source>Report and </source>
        <translation>Informe y </translation>
    </message>
    <message>
        <location filename="../app/reportarea.cpp" line="30"/>
        <source> tabs</source>
        <translation>, pestañas</translation>
    </message>
    <message>
        <location filename="../app/reportarea.cpp" line="33"/>
        <source> tab bar</source>
        <translation>, barra de pestañas</translation>
    </message>
    <message>
        <location filename="../app/reportarea.cpp" line="40"/>
        <source> divider</source>
        <translation>, divisor</translation>
    </message>
    <message>
        <location filename="../app/reportarea.cpp" line="134"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>StalePageBar</name>
    <message>
        <location filename="../app/widgets/stalepagebar.cpp" line="23"/>
        <source>Page out of date</source>
        <translation>Página desactualizada</translation>
    </message>
    <message>
        <location filename="../app/widgets/stalepagebar.cpp" line="31"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../app/widgets/stalepagebar.cpp" line="39"/>
        <source>Page out of date message</source>
        <translation>Mensaje de página desactualizada</translation>
    </message>
    <message>
        <location filename="../app/widgets/stalepagebar.cpp" line="41"/>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <location filename="../app/widgets/stalepagebar.cpp" line="44"/>
        <source>Calculate the page again</source>
        <translation>Volver a calcular la página</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="29"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="36"/>
        <source>Enter the term of the loan in years</source>
        <translation>Introduzca el plazo del préstamo en años</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="30"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="75"/>
        <source>Enter the mortgage amount</source>
        <translation>Introduzca el importe de la hipoteca</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="32"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="149"/>
        <source>The calculated monthly loan payment</source>
        <translation>La cuota mensual calculada</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="33"/>
        <source>Enter the PMI Payment</source>
        <translation>Introduzca el seguro PMI</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="41"/>
        <source>Original Loan Information</source>
        <translation>Datos del préstamo actual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="46"/>
        <source>New Loan Information</source>
        <translation>Datos del préstamo nuevo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="52"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="29"/>
        <source>Te&amp;rm of Loan</source>
        <translation>Pla&amp;zo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="60"/>
        <source>Original term of loan</source>
        <translation>Plazo del préstamo actual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="61"/>
        <source>Original loan: term in years</source>
        <translation>Préstamo actual: plazo en años</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="67"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="44"/>
        <source>&amp;Interest Rate</source>
        <translation>&amp;Tipo de interés</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="75"/>
        <source>Original interest rate</source>
        <translation>Tipo del préstamo actual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="76"/>
        <source>Original loan: interest rate</source>
        <translation>Préstamo actual: tipo de interés</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="83"/>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="183"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="60"/>
        <source>Canadian</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="86"/>
        <source>Original Canadian rate</source>
        <translation>Tipo canadiense, préstamo actual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="87"/>
        <source>Original loan: the rate is compounded twice a year</source>
        <translation>Préstamo actual: interés compuesto dos veces al año</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="91"/>
        <source>Loan Amo&amp;unt</source>
        <translation>Ca&amp;ntidad</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="99"/>
        <source>Original loan amount</source>
        <translation>Importe del préstamo actual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="100"/>
        <source>Original loan: loan amount</source>
        <translation>Préstamo actual: importe</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="106"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="142"/>
        <source>&amp;Payment</source>
        <translation>&amp;Cuota</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="114"/>
        <source>Original monthly payment</source>
        <translation>Cuota del préstamo actual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="115"/>
        <source>Original loan: monthly payment</source>
        <translation>Préstamo actual: cuota mensual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="121"/>
        <source>P&amp;MI Payment</source>
        <translation>Seguro P&amp;MI</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="129"/>
        <source>Original PMI payment</source>
        <translation>Seguro PMI del préstamo actual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="130"/>
        <source>Original loan: mortgage insurance payment</source>
        <translation>Préstamo actual: seguro hipotecario</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="136"/>
        <source>Payments Ma&amp;de</source>
        <translation>Pagos &amp;hechos</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="143"/>
        <source>Enter the number of payments made to date</source>
        <translation>Introduzca el número de pagos hechos hasta hoy</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="144"/>
        <source>Payments made</source>
        <translation>Pagos hechos</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="145"/>
        <source>Original loan: payments made to date</source>
        <translation>Préstamo actual: pagos hechos hasta hoy</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="152"/>
        <source>Term &amp;of Loan</source>
        <translation>P&amp;lazo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="160"/>
        <source>New term of loan</source>
        <translation>Plazo del préstamo nuevo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="161"/>
        <source>New loan: term in years</source>
        <translation>Préstamo nuevo: plazo en años</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="167"/>
        <source>Intere&amp;st Rate</source>
        <translation>Interé&amp;s</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="175"/>
        <source>New interest rate</source>
        <translation>Tipo del préstamo nuevo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="176"/>
        <source>New loan: interest rate</source>
        <translation>Préstamo nuevo: tipo de interés</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="186"/>
        <source>New Canadian rate</source>
        <translation>Tipo canadiense, préstamo nuevo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="187"/>
        <source>New loan: the rate is compounded twice a year</source>
        <translation>Préstamo nuevo: interés compuesto dos veces al año</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="191"/>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="68"/>
        <source>&amp;Loan Amount</source>
        <translation>&amp;Importe</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="199"/>
        <source>New loan amount</source>
        <translation>Importe del préstamo nuevo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="200"/>
        <source>New loan: loan amount</source>
        <translation>Préstamo nuevo: importe</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="206"/>
        <source>Pa&amp;yment</source>
        <translation>C&amp;uota</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="214"/>
        <source>New monthly payment</source>
        <translation>Cuota del préstamo nuevo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="215"/>
        <source>New loan: monthly payment</source>
        <translation>Préstamo nuevo: cuota mensual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="221"/>
        <source>PMI Payme&amp;nt</source>
        <translation>Segur&amp;o PMI</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="229"/>
        <source>New PMI payment</source>
        <translation>Seguro PMI del préstamo nuevo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="230"/>
        <source>New loan: mortgage insurance payment</source>
        <translation>Préstamo nuevo: seguro hipotecario</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="236"/>
        <source>Do&amp;wn Payment</source>
        <translation>Ent&amp;rada</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="243"/>
        <source>Enter the Amount used as a  Down Payment</source>
        <translation>Introduzca el importe de la entrada</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="244"/>
        <source>Down payment</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="245"/>
        <source>New loan: down payment</source>
        <translation>Préstamo nuevo: entrada</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="251"/>
        <source>&amp;Closing Cost</source>
        <translation>Gastos &amp;finales</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="258"/>
        <source>Enter the Closing Cost of the Loan</source>
        <translation>Introduzca los gastos de cierre del préstamo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="259"/>
        <source>Closing costs</source>
        <translation>Gastos de cierre</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="260"/>
        <source>New loan: closing costs</source>
        <translation>Préstamo nuevo: gastos de cierre</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="267"/>
        <source>Length of Loan</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="274"/>
        <source>Select the length you plan on having the mortgage (Years).  Used to calculate how much saved for short term loans.</source>
        <translation>Elija cuántos años piensa mantener la hipoteca. Sirve para calcular el ahorro en préstamos a corto plazo.</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="276"/>
        <source>Length of new loan</source>
        <translation>Duración del préstamo nuevo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/refinanceworksheet.cpp" line="277"/>
        <source>New loan: years the loan is kept, equal to its term</source>
        <translation>Préstamo nuevo: años que se mantiene el préstamo, igual a su plazo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="37"/>
        <source>Term of loan</source>
        <translation>Plazo del préstamo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="38"/>
        <source>Loan: term in years</source>
        <translation>Préstamo: plazo en años</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="52"/>
        <source>Interest rate</source>
        <translation>Tipo de interés</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="53"/>
        <source>Loan: yearly interest rate in percent</source>
        <translation>Préstamo: tipo de interés anual en porcentaje</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="63"/>
        <source>Canadian rate</source>
        <translation>Tipo canadiense</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="64"/>
        <source>Loan: the rate is compounded twice a year</source>
        <translation>Préstamo: interés compuesto dos veces al año</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="76"/>
        <source>Loan amount</source>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="77"/>
        <source>Loan: amount borrowed</source>
        <translation>Préstamo: importe prestado</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="83"/>
        <source>Current &amp;Balance</source>
        <translation>&amp;Saldo actual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="93"/>
        <source>Enter the current balance of the loan</source>
        <translation>Introduzca el saldo actual del préstamo</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="94"/>
        <source>Current balance</source>
        <translation>Saldo actual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="95"/>
        <source>Loan: balance still owed</source>
        <translation>Préstamo: saldo aún debido</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="101"/>
        <source>A&amp;dditional Payment</source>
        <translation>Pago e&amp;xtra</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="106"/>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="116"/>
        <source>Enter the extra monthly payment</source>
        <translation>Introduzca el pago extra mensual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="117"/>
        <source>Additional monthly payment</source>
        <translation>Pago extra mensual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="118"/>
        <source>Loan: extra payment every month</source>
        <translation>Préstamo: pago extra cada mes</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="124"/>
        <source>A&amp;nnually</source>
        <translation>An&amp;ual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="134"/>
        <source>Enter the extra annual payment</source>
        <translation>Introduzca el pago extra anual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="135"/>
        <source>Additional annual payment</source>
        <translation>Pago extra anual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="136"/>
        <source>Loan: extra payment once a year</source>
        <translation>Préstamo: pago extra una vez al año</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="150"/>
        <source>Monthly payment</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <location filename="../app/worksheets/scheduleworksheet.cpp" line="151"/>
        <source>Loan: calculated monthly payment</source>
        <translation>Préstamo: cuota mensual calculada</translation>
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
        <translation>Copyright (C) 2026 Los desarrolladores de Loan Tarvelo
Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida permitida por la ley.
</translation>
    </message>
</context>
</TS>
