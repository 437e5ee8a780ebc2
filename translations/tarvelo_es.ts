<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Written by the Loan Tarvelo developers</source>
        <translation>Escrito por los desarrolladores de Loan Tarvelo</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later</source>
        <translation>Licencia GPLv3+: GNU GPL versión 3 o posterior</translation>
    </message>
</context>
<context>
    <name>BookText</name>
    <message>
        <source>The note date is missing or not a real day</source>
        <translation>Falta la fecha del contrato o no es un día real</translation>
    </message>
    <message>
        <source>The note date %1 comes after the first due date %2</source>
        <translation>La fecha del contrato %1 es posterior al primer vencimiento %2</translation>
    </message>
    <message>
        <source>The grace days must be from 0 to %1</source>
        <translation>Los días de gracia deben estar entre 0 y %1</translation>
    </message>
    <message>
        <source>The escrow deposit and the late fee must be from 0 to %1</source>
        <translation>El pago al depósito y el recargo por demora deben estar entre 0 y %1</translation>
    </message>
    <message>
        <source>A book holds at most %1 journal entries</source>
        <translation>Un libro admite como máximo %1 asientos</translation>
    </message>
    <message>
        <source>A book holds at most %1 statements</source>
        <translation>Un libro admite como máximo %1 extractos</translation>
    </message>
    <message>
        <source>An offset account needs daily interest (actual/365, actual/360 or actual/actual)</source>
        <translation>Una cuenta de compensación requiere intereses diarios (actual/365, actual/360 o actual/actual)</translation>
    </message>
    <message>
        <source>A book holds at most %1 offset balances</source>
        <translation>Un libro admite como máximo %1 saldos de compensación</translation>
    </message>
    <message>
        <source>The offset balances must be dated amounts from 0 to %1, in date order, one a date</source>
        <translation>Los saldos de compensación deben ser importes con fecha de 0 a %1, en orden de fecha, uno por fecha</translation>
    </message>
    <message>
        <source>The escrow cushion must be from 0 to %1 months</source>
        <translation>El colchón del depósito debe ser de 0 a %1 meses</translation>
    </message>
    <message>
        <source>The import profile is longer than %1 characters</source>
        <translation>El perfil de importación supera los %1 caracteres</translation>
    </message>
    <message>
        <source>Journal entry ids must be whole numbers from 1, each used once (%1)</source>
        <translation>Los identificadores de asiento deben ser números enteros desde 1, cada uno usado una sola vez (%1)</translation>
    </message>
    <message>
        <source>Journal entry %1 corrects entry %2, which is not an earlier entry</source>
        <translation>El asiento %1 corrige el asiento %2, que no es un asiento anterior</translation>
    </message>
    <message>
        <source>Journal entry %1 has no date or one that is not a real day</source>
        <translation>El asiento %1 no tiene fecha o la que tiene no es un día real</translation>
    </message>
    <message>
        <source>Journal entry %1 is dated %2, before the note date %3</source>
        <translation>El asiento %1 tiene fecha %2, anterior a la fecha del contrato %3</translation>
    </message>
    <message>
        <source>Journal entry %1 has an amount that is negative or too large</source>
        <translation>El asiento %1 tiene un importe negativo o demasiado grande</translation>
    </message>
    <message>
        <source>Journal entry %1 has a rate outside 0 to 100 percent</source>
        <translation>El asiento %1 tiene un tipo fuera del intervalo de 0 a 100 por ciento</translation>
    </message>
    <message>
        <source>Journal entry %1 is a rate notice with a fee</source>
        <translation>El asiento %1 es un aviso de tipo con comisión</translation>
    </message>
    <message>
        <source>Journal entry %1 has a file id longer than %2</source>
        <translation>El asiento %1 tiene un identificador de archivo de más de %2</translation>
    </message>
    <message>
        <source>Journal entry %1 has a stated split that is too large</source>
        <translation>El asiento %1 tiene un desglose indicado demasiado grande</translation>
    </message>
    <message>
        <source>A statement has no date or one that is not a real day</source>
        <translation>Un extracto no tiene fecha o la que tiene no es un día real</translation>
    </message>
    <message>
        <source>The statement of %1 is not after the one before it (statements go in date order, one a day)</source>
        <translation>El extracto del %1 no es posterior al anterior (los extractos van en orden de fecha, uno por día)</translation>
    </message>
    <message>
        <source>The statement of %1 has a figure that is negative or too large</source>
        <translation>El extracto del %1 tiene una cifra negativa o demasiado grande</translation>
    </message>
    <message>
        <source>The statement of %1 has a next due date that is not a real day</source>
        <translation>El extracto del %1 tiene una fecha de próximo vencimiento que no es un día real</translation>
    </message>
    <message>
        <source>The payment worked out again is too large</source>
        <translation>La cuota calculada de nuevo es demasiado grande</translation>
    </message>
    <message>
        <source>The payment of %1 does not cover the interest of %2: the loan is never repaid</source>
        <translation>La cuota de %1 no cubre los intereses de %2: el préstamo nunca se salda</translation>
    </message>
    <message>
        <source>The loan is paid off by %1: nothing is left to change</source>
        <translation>El préstamo queda saldado el %1: no queda nada que cambiar</translation>
    </message>
    <message>
        <source>matches the book</source>
        <translation>coincide con el libro</translation>
    </message>
    <message>
        <source>the balance is %1 lower than the book&apos;s</source>
        <translation>el saldo es %1 menor que el del libro</translation>
    </message>
    <message>
        <source>the balance is %1 higher than the book&apos;s</source>
        <translation>el saldo es %1 mayor que el del libro</translation>
    </message>
    <message>
        <source>the interest is %1 lower than the book&apos;s</source>
        <translation>los intereses son %1 menores que los del libro</translation>
    </message>
    <message>
        <source>the interest is %1 higher than the book&apos;s</source>
        <translation>los intereses son %1 mayores que los del libro</translation>
    </message>
    <message>
        <source>%1, within a cent an installment under %2: the lender&apos;s rounding or a typing slip</source>
        <translation>%1, dentro de un céntimo por cuota con %2: redondeo del prestamista o un error de tecleo</translation>
    </message>
    <message>
        <source>%1; the lender&apos;s figures fit %2, not the book&apos;s %3</source>
        <translation>%1; las cifras del prestamista encajan con %2, no con el %3 del libro</translation>
    </message>
    <message>
        <source>%1; it matches if the lender applied entry %2 on %3</source>
        <translation>%1; coincide si el prestamista aplicó el asiento %2 el %3</translation>
    </message>
    <message>
        <source>%1, not explained: a fee or charge the book lacks, or a payment the lender has not applied</source>
        <translation>%1, sin explicar: una comisión o cargo que falta en el libro, o un pago que el prestamista no ha aplicado</translation>
    </message>
    <message>
        <source>%1, not explained: a payment or credit the book lacks</source>
        <translation>%1, sin explicar: un pago o abono que falta en el libro</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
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
  (casillas: canadian, o_canadian, n_canadian; n_length es de solo lectura)

Un cuadro de error que la ventana mostraría se escribe en la salida de error como una
línea y la ejecución sigue; un paso que la ventana terminaría en silencio termina en silencio.
Estado de salida: 0 cuando la ejecución termina; 1 cuando --choose nombra una entrada que no
está en la lista (la ejecución se detiene allí) o no se puede crear la carpeta de datos;
2 para una línea de órdenes errónea (no se ejecuta nada).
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
        <translation>Uso: tarvelo [ARCHIVO]
       tarvelo --data-folder [ARCHIVO]
       tarvelo [--data-folder] --batch PASO...
       tarvelo --help | --version

Loan Tarvelo, una calculadora de hipotecas. Con ARCHIVO, la ventana se abre con
ese archivo de préstamo abierto, como hace Archivo &gt; Abrir.

El programa trabaja en la carpeta actual: allí se escriben los informes
(tarvelo.html, refi.html, payrep.html) y allí se buscan los banners (kyr1.txt a
kyr4.bmp) y las páginas de ayuda (terms.html, help.html).
--data-folder trabaja en cambio en una carpeta propia del programa, creada si
falta: ~/.local/share/Tarvelo ($XDG_DATA_HOME/Tarvelo si está definida).
El lanzador del escritorio inicia así el programa, para que los informes no
queden en la carpeta personal. Las páginas de ayuda que no estén allí se toman
de las copias instaladas.

--batch ejecuta los pasos en orden sobre una ventana que nunca se muestra, en
el directorio de trabajo, donde los informes quedan igual que desde la ventana:
  --new                    Archivo &gt; Nuevo
  --open ARCHIVO           Archivo &gt; Abrir, respondiendo ARCHIVO al diálogo
  --save ARCHIVO           Archivo &gt; Guardar como, respondiendo ARCHIVO al
                           diálogo
  --set CAMPO=TEXTO        selecciona el texto del campo y escribe TEXTO encima
                           (un TEXTO vacío borra la selección)
  --check CAMPO=on|off     pulsa la casilla si su estado es distinto
  --choose CAMPO=TEXTO     elige la entrada TEXTO de la lista del campo
  --mode schedule|refinance  pulsa el botón de opción del modo
  --view full|summary      Ver &gt; Amortización completa o Resumen
  --calculate              Calcular de la barra de herramientas
  --calculate-menu         Editar &gt; Calcular amortización
  --print-report PDF       Imprimir de la barra, impreso en el archivo PDF
  --print-sheet PDF        Archivo &gt; Imprimir, impreso en el archivo PDF
  --export-csv ARCHIVO     Archivo &gt; Exportar cuadro como CSV
  --export-chart ARCHIVO   Archivo &gt; Exportar gráfico: los gráficos de De un
                           vistazo como imagen PNG o SVG, según la extensión
                           de ARCHIVO
  --glance                 escribe las cifras de De un vistazo como líneas
                           nombre=valor
  --get CAMPO              escribe el texto del campo (casillas: on/off)
  --readback CAMPO         escribe el número que se lee del texto del campo y
                           &apos;whole&apos;, o &apos;fallback&apos; cuando solo cuentan sus
                           dígitos iniciales; &apos;too-large&apos; para un número
                           demasiado grande para guardarlo

El plan con fechas, iniciado en su primer paso con term, rate, canadian,
amount, currBalance y extraMonthly de la hoja del cuadro (primer pago: el
primer día del mes siguiente; mensual; redondeo de la entidad):
  --plan ARCHIVO           carga un archivo de plan (*.loanplan), préstamo y
                           eventos
  --plan-save ARCHIVO      guarda el plan en un archivo de plan
  --plan-start AAAA-MM-DD  la fecha del primer pago
  --plan-frequency F       monthly, semi-monthly, biweekly, weekly,
                           accelerated-biweekly, accelerated-weekly,
                           biweekly-from-monthly o weekly-from-monthly
  --plan-rounding R        lender, lender-half-even, lender-down o exact
  --plan-lump FECHA=IMPORTE[:shorten|:lower]  una amortización anticipada
  --plan-rate FECHA=TIPO[:keep-payment]       un nuevo tipo anual
  --plan-extra FECHA=IMPORTE[:HASTA]  el extra pagado con cada cuota desde
                                      FECHA
  --plan-payment FECHA=IMPORTE        una cuota nueva
  --plan-summary           escribe las cifras del plan como líneas nombre=valor
  --plan-csv ARCHIVO       el cuadro con fechas como CSV
  --plan-pdf ARCHIVO       el cuadro con fechas impreso en el archivo PDF
                           ARCHIVO
  Un plan que no se puede calcular es una línea en la salida de error.

Ofertas lado a lado, de 2 a 4 escenarios; los pasos del plan cambian el actual:
  --plan-loan CLAVE=VALOR  el préstamo del plan actual: amount, balance, rate,
                           term-months o canadian=on|off
  --plan-costs CLAVE=VALOR los costes del plan actual: points (% del préstamo),
                           prepaid (cargos financieros), other (gastos de
                           cierre), tax e insurance (al año), hoa y mi (al
                           mes), mi-rate (% del préstamo al año), home-price,
                           mi-ends=78|80|never|N (tras N pagos),
                           closing-date=YYYY-MM-DD (intereses diarios hasta el
                           primer periodo), per-diem=actual/365|actual/360|30/360
  --scenario NOMBRE        el primero da nombre al plan actual; cada uno
                           posterior inicia un escenario nuevo como copia del
                           actual
  --compare-summary        escribe líneas NOMBRE.clave=valor por escenario y
                           luego líneas cheapest_at_Ny=NOMBRE
  --compare-csv ARCHIVO    la comparación como CSV
  --compare-pdf ARCHIVO    la comparación impresa en el archivo PDF ARCHIVO
  --goal payoff-by=FECHA   escribe extra_monthly=, el menor extra con cada
                           cuota que salda el préstamo para FECHA
  --goal lump=FECHA@META   escribe lump_sum=, la menor amortización anticipada
                           en FECHA que lo salda para META
  --goal budget=IMPORTE    escribe max_amount=, el mayor préstamo cuyo coste
                           mensual real cabe en IMPORTE
  --goal payment=IMPORTE   escribe rate=, el tipo al que la cuota es IMPORTE
  --goal payment-cap=IMPORTE  escribe term_months=, el plazo más corto cuya
                           cuota es como mucho IMPORTE
  Una comparación u objetivo que no se puede calcular es una línea en la salida
  de error (un objetivo sin respuesta escribe también su clave =none).

El libro del préstamo (*.loanbook), un préstamo real tal como se paga, sigue el
plan actual; la primera cuota del plan es el primer vencimiento. Importes
simples con &apos;.&apos;:
  --book ARCHIVO           carga un libro del préstamo, con su plan
  --book-save ARCHIVO      guarda el libro del préstamo
  --book-terms CLAVE=VALOR note-date=FECHA, first-due=FECHA,
                           accrual=30/360|actual/365|actual/360|actual/actual,
                           grace=DÍAS, order=interest,principal,escrow,fees (en
                           cualquier orden), escrow=IMPORTE (por cuota),
                           late-fee=IMPORTE,
                           cushion=MESES (del análisis del depósito, 0 a 2; 2)
  --pay FECHA=IMPORTE[:extra=X][:escrow=Y][:fee=Z]  un pago recibido: IMPORTE
                           a la cuota, X de capital extra, Y de depósito,
                           Z de comisiones
  --recast FECHA=SUMA[:fee=F]  una amortización anticipada, la cuota calculada
                           de nuevo sobre el plazo restante
  --statement FECHA:balance=B[:interest=I][:escrow=E]  un extracto del
                           prestamista (también interest-year=, unapplied=,
                           next-due=, next-amount=)
  --reconcile              escribe checkpoint.N.balance_diff=, interest_diff=,
                           best_fit=, keeps= y note= por cada extracto
  --now FECHA              escribe cómo está el préstamo en FECHA: balance=,
                           accrued=, payoff=, payment=, payments_ahead=,
                           unapplied=, interest_paid=, interest_saved=, ...
  --whatif FECHA           los eventos del plan con fecha FECHA o posterior,
                           desde el saldo real en FECHA: escribe
                           whatif_payoff_date=, whatif_interest=,
                           whatif_interest_saved= frente a seguir pagando
                           como ahora (track_payoff_date=, track_interest=)
  --book-csv ARCHIVO       el registro con el desglose del cálculo, en CSV
  --offset FECHA=SALDO     lo que tiene una cuenta de compensación desde FECHA:
                           los intereses diarios se cobran sobre el saldo
                           menos esa cantidad
Extractos bancarios al libro: cada pago (dinero que sale de la cuenta) dentro
del margen de un vencimiento entra como cuota ordinaria con su origen; uno que
ya está en el libro, nunca más:
  --import ARCHIVO[:ofx|:camt|:csv]  un extracto OFX/QFX, CAMT.053 o CSV (según
                           la extensión si no se indica); escribe added=,
                           already_imported= y to_place=
  --import-columns date=N,amount=N[,text=N][,reference=N][,date-format=F]
                           [,decimal=C][,separator=C][,skip=N][,match=TEXTO]
                           [,payments=negative|positive]  el perfil CSV
                           (columnas desde 1), guardado en el libro
  --import-window DÍAS     los días que un pago puede distar de su
                           vencimiento (10)
Un tipo variable en el plan actual (su tipo es el tipo inicial; ponga estos
pasos tras las condiciones del préstamo); cada paso lo convierte en los
cambios de tipo del plan:
  --plan-arm CLAVE=VALOR   margin, index (para todo el plazo), first-change
                           y every (meses), caps=I/P/L (0: ninguno), floor,
                           rounding=nearest|up|down[/PASO] (0.125 por defecto)
  --plan-arm-path FECHA=ÍNDICE  el índice desde FECHA
  --plan-arm-worst-case    la mayor subida que los límites permiten en cada
                           revisión
El análisis agregado de la cuenta de depósito del año desde la primera cuota:
  --escrow-bill FECHA=IMPORTE[:NOMBRE]  un recibo de impuesto o seguro del año
  --escrow-settlement FECHA la firma (por defecto la note-date del libro, o el
                           día antes de la primera cuota del plan)
  --escrow-analysis        escribe deposit=, initial_balance=, lowest=,
                           lowest_month=, shortage=, surplus=, new_deposit=

Campos: </translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>no data folder is known for this user</source>
        <translation>no se conoce ninguna carpeta de datos para este usuario</translation>
    </message>
    <message>
        <source>cannot make the data folder </source>
        <translation>no se puede crear la carpeta de datos </translation>
    </message>
    <message>
        <source>cannot work in the data folder </source>
        <translation>no se puede trabajar en la carpeta de datos </translation>
    </message>
</context>
<context>
    <name>GlanceChart</name>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>With extras</source>
        <translation>Con extras</translation>
    </message>
    <message>
        <source>Without extras</source>
        <translation>Sin extras</translation>
    </message>
    <message>
        <source>Paid each year</source>
        <translation>Pagado cada año</translation>
    </message>
    <message>
        <source>Paid every %1 years</source>
        <translation>Pagado cada %1 años</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Running cost</source>
        <translation>Coste acumulado</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Punto de equilibrio</translation>
    </message>
    <message>
        <source>Keep loan</source>
        <translation>Mantener préstamo</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Refinanciar</translation>
    </message>
    <message>
        <source>%1 in year %2: %3</source>
        <translation>%1 en el año %2: %3</translation>
    </message>
    <message>
        <source>%1 in years %2 to %3: %4</source>
        <translation>%1 en los años %2 a %3: %4</translation>
    </message>
    <message>
        <source>%1 after %2 years: %3</source>
        <translation>%1 tras %2 años: %3</translation>
    </message>
    <message>
        <source>%1, with extra payments</source>
        <translation>%1, con pagos extra</translation>
    </message>
</context>
<context>
    <name>GlancePanel</name>
    <message>
        <source>At a Glance</source>
        <translation>De un vistazo</translation>
    </message>
    <message>
        <source>At a Glance scroll area</source>
        <translation>De un vistazo, área de desplazamiento</translation>
    </message>
    <message>
        <source>At a Glance content</source>
        <translation>De un vistazo, contenido</translation>
    </message>
    <message>
        <source>At a Glance title</source>
        <translation>De un vistazo, título</translation>
    </message>
    <message>
        <source>No schedule</source>
        <translation>Sin cuadro</translation>
    </message>
    <message>
        <source>With extras</source>
        <translation>Con extras</translation>
    </message>
    <message>
        <source>With extras heading</source>
        <translation>Encabezado Con extras</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Sin</translation>
    </message>
    <message>
        <source>Without extras heading</source>
        <translation>Encabezado Sin extras</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Pagado en</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1, valor</translation>
    </message>
    <message>
        <source>%1 without extras value</source>
        <translation>%1 sin extras, valor</translation>
    </message>
    <message>
        <source>Yearly extra</source>
        <translation>Extra anual</translation>
    </message>
    <message>
        <source>Yearly extra value</source>
        <translation>Extra anual, valor</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intereses ahorrados</translation>
    </message>
    <message>
        <source>Interest saved value</source>
        <translation>Intereses ahorrados, valor</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Tiempo ahorrado</translation>
    </message>
    <message>
        <source>Time saved value</source>
        <translation>Tiempo ahorrado, valor</translation>
    </message>
    <message>
        <source>Original loan total</source>
        <translation>Total préstamo actual</translation>
    </message>
    <message>
        <source>New loan total</source>
        <translation>Total préstamo nuevo</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Gastos de cierre</translation>
    </message>
    <message>
        <source>Amount put down</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Net saving</source>
        <translation>Ahorro neto</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Ahorro mensual</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Punto de equilibrio</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Gráfico del saldo</translation>
    </message>
    <message>
        <source>Paid each year chart</source>
        <translation>Gráfico pagado por año</translation>
    </message>
    <message>
        <source>Running cost chart</source>
        <translation>Gráfico del coste acumulado</translation>
    </message>
    <message>
        <source>not within the term</source>
        <translation>no dentro del plazo</translation>
    </message>
    <message>
        <source> more</source>
        <translation> más</translation>
    </message>
    <message>
        <source>charts are written as .png or .svg files</source>
        <translation>los gráficos se escriben como archivos .png o .svg</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>no se pudo crear la imagen</translation>
    </message>
    <message>
        <source>No schedule for these inputs</source>
        <translation>No hay cuadro para estos datos</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>Plan…</translation>
    </message>
    <message>
        <source>Plan this loan</source>
        <translation>Planificar este préstamo</translation>
    </message>
    <message>
        <source>Closing costs note</source>
        <translation>Nota de gastos de cierre</translation>
    </message>
    <message>
        <source>Use the original loan&apos;s balance as the new amount</source>
        <translation>Usar el saldo del préstamo actual como importe nuevo</translation>
    </message>
    <message>
        <source>Never: the new payment is not lower</source>
        <translation>Nunca: la cuota nueva no es menor</translation>
    </message>
    <message>
        <source>Never within the new loan&apos;s term</source>
        <translation>Nunca dentro del plazo del préstamo nuevo</translation>
    </message>
    <message>
        <source>Use %1 as the new amount</source>
        <translation>Usar %1 como importe nuevo</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>The desktop could not open %1</source>
        <translation>El escritorio no pudo abrir %1</translation>
    </message>
    <message>
        <source>%1 is not one of the help pages</source>
        <translation>%1 no es una de las páginas de ayuda</translation>
    </message>
    <message>
        <source>File too large (more than %1 bytes)</source>
        <translation>Archivo demasiado grande (más de %1 bytes)</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>No se puede mostrar %1: %2</translation>
    </message>
    <message>
        <source>Loan Tarvelo help</source>
        <translation>ayuda de Loan Tarvelo</translation>
    </message>
    <message>
        <source>Loan Tarvelo Help</source>
        <translation>Ayuda de Loan Tarvelo</translation>
    </message>
    <message>
        <source>Links of this kind are not followed: %1</source>
        <translation>No se siguen los enlaces de este tipo: %1</translation>
    </message>
    <message>
        <source>The help page %1 is missing</source>
        <translation>Falta la página de ayuda %1</translation>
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
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>.
Reports are written to </source>
        <translation>.
Los informes se escriben en </translation>
    </message>
    <message>
        <source> instead.</source>
        <translation> en su lugar.</translation>
    </message>
</context>
<context>
    <name>PlanProblem</name>
    <message>
        <source>Loan amount</source>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Saldo actual</translation>
    </message>
    <message>
        <source>Annual interest rate</source>
        <translation>Tipo de interés anual</translation>
    </message>
    <message>
        <source>Term in months</source>
        <translation>Plazo en meses</translation>
    </message>
    <message>
        <source>Points in percent</source>
        <translation>Puntos en porcentaje</translation>
    </message>
    <message>
        <source>Prepaid finance charges</source>
        <translation>Cargos financieros prepagados</translation>
    </message>
    <message>
        <source>Other closing costs</source>
        <translation>Otros gastos de cierre</translation>
    </message>
    <message>
        <source>Property tax a year</source>
        <translation>Impuesto sobre bienes inmuebles al año</translation>
    </message>
    <message>
        <source>Home insurance a year</source>
        <translation>Seguro de hogar al año</translation>
    </message>
    <message>
        <source>HOA dues a month</source>
        <translation>Gastos de comunidad al mes</translation>
    </message>
    <message>
        <source>Mortgage insurance a month</source>
        <translation>Seguro hipotecario al mes</translation>
    </message>
    <message>
        <source>Mortgage insurance yearly rate in percent</source>
        <translation>Tipo anual del seguro hipotecario en porcentaje</translation>
    </message>
    <message>
        <source>Home price</source>
        <translation>Precio de la vivienda</translation>
    </message>
    <message>
        <source>Closing date</source>
        <translation>Fecha de firma</translation>
    </message>
    <message>
        <source>Per-diem interest days</source>
        <translation>Cómputo de intereses diarios</translation>
    </message>
    <message>
        <source>Mortgage insurance payments</source>
        <translation>Pagos con seguro hipotecario</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Years the loan is kept</source>
        <translation>Años que se mantiene el préstamo</translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Balance with and without the plan</source>
        <translation>Saldo con y sin el plan</translation>
    </message>
    <message>
        <source>With the plan</source>
        <translation>Con el plan</translation>
    </message>
    <message>
        <source>Without it</source>
        <translation>Sin él</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Semi-monthly</source>
        <translation>Quincenal</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>Cada dos semanas acelerado</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Semanal acelerado</translation>
    </message>
    <message>
        <source>Biweekly from monthly (× 12 / 26)</source>
        <translation>Cada dos semanas según la mensual (× 12 / 26)</translation>
    </message>
    <message>
        <source>Weekly from monthly (× 12 / 52)</source>
        <translation>Semanal según la mensual (× 12 / 52)</translation>
    </message>
    <message>
        <source>As lenders do (to the cent, half away from zero)</source>
        <translation>Como las entidades (al céntimo, mitad lejos del cero)</translation>
    </message>
    <message>
        <source>As lenders do (to the cent, half to even)</source>
        <translation>Como las entidades (al céntimo, mitad al par)</translation>
    </message>
    <message>
        <source>As lenders do (to the cent, down)</source>
        <translation>Como las entidades (al céntimo, hacia abajo)</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>Actual days / 365</source>
        <translation>Días reales / 365</translation>
    </message>
    <message>
        <source>Actual days / 360</source>
        <translation>Días reales / 360</translation>
    </message>
    <message>
        <source>30-day months / 360</source>
        <translation>Meses de 30 días / 360</translation>
    </message>
    <message>
        <source>At 78 % on the schedule in effect</source>
        <translation>Al 78 % según el cuadro vigente</translation>
    </message>
    <message>
        <source>At 80 % on request</source>
        <translation>Al 80 % a petición</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>After a number of payments</source>
        <translation>Tras un número de pagos</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>All files (*.*) (*)</source>
        <translation>Todos los archivos (*.*) (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Schedule as CSV</source>
        <translation>Exportar cuadro como CSV</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exportar gráfico</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>¿Reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>Loan plans (*.loanplan)</source>
        <translation>Planes de préstamo (*.loanplan)</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Guardar plan</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Abrir plan</translation>
    </message>
    <message>
        <source>The loan inputs of %1 have changed.
Do you want to save them?</source>
        <translation>Los datos del préstamo de %1 han cambiado.
¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>Save the changed loan inputs?</source>
        <translation>¿Guardar los datos modificados del préstamo?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Loan books (*.loanbook)</source>
        <translation>Libros de préstamo (*.loanbook)</translation>
    </message>
    <message>
        <source>Save Loan Book</source>
        <translation>Guardar libro del préstamo</translation>
    </message>
    <message>
        <source>Open Loan Book</source>
        <translation>Abrir libro del préstamo</translation>
    </message>
    <message>
        <source>Import Payments</source>
        <translation>Importar pagos</translation>
    </message>
    <message>
        <source>Bank statements (*.ofx *.qfx *.xml *.csv *.OFX *.QFX *.XML *.CSV)</source>
        <translation>Extractos bancarios (*.ofx *.qfx *.xml *.csv *.OFX *.QFX *.XML *.CSV)</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Could not put back the earlier %1: %2. It is kept as %3.</source>
        <translation>No se pudo restaurar el anterior %1: %2. Se conserva como %3.</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Imprimiendo página %1 de %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printable report</source>
        <translation>Informe imprimible</translation>
    </message>
</context>
<context>
    <name>ReadBackCue</name>
    <message>
        <source>Too large a number to hold — calculations with it stop; type a smaller number</source>
        <translation>Número demasiado grande — los cálculos se detienen; escriba un número menor</translation>
    </message>
    <message>
        <source>Read as %1 — type a whole number: digits only, no thousands separators, no % or $</source>
        <translation>Leído como %1 — escriba un número entero: solo dígitos, sin separadores de miles, sin % ni $</translation>
    </message>
    <message>
        <source>Read as %1 — type digits with one &apos;%2&apos;, no thousands separators, no % or $</source>
        <translation>Leído como %1 — escriba dígitos con un solo &apos;%2&apos;, sin separadores de miles, sin % ni $</translation>
    </message>
    <message>
        <source>Not read whole: </source>
        <translation>No leído entero: </translation>
    </message>
</context>
<context>
    <name>ReportArea</name>
    <message>
        <source>Report area</source>
        <translation>Área del informe</translation>
    </message>
    <message>
        <source>Report and </source>
        <translation>Informe y </translation>
    </message>
    <message>
        <source> tabs</source>
        <translation>, pestañas</translation>
    </message>
    <message>
        <source> tab bar</source>
        <translation>, barra de pestañas</translation>
    </message>
    <message>
        <source> divider</source>
        <translation>, divisor</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Pestaña siguiente</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Pestaña anterior</translation>
    </message>
</context>
<context>
    <name>StalePageBar</name>
    <message>
        <source>Page out of date</source>
        <translation>Página desactualizada</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Page out of date message</source>
        <translation>Mensaje de página desactualizada</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calculate the page again</source>
        <translation>Volver a calcular la página</translation>
    </message>
    <message>
        <source>The inputs have changed since this page was calculated, so it no longer matches them.</source>
        <translation>Los datos han cambiado desde que se calculó esta página, así que ya no se corresponde con ellos.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Enter the term of the loan in years</source>
        <translation>Introduzca el plazo del préstamo en años</translation>
    </message>
    <message>
        <source>Enter the mortgage amount</source>
        <translation>Introduzca el importe de la hipoteca</translation>
    </message>
    <message>
        <source>The calculated monthly loan payment</source>
        <translation>La cuota mensual calculada</translation>
    </message>
    <message>
        <source>Enter the PMI Payment</source>
        <translation>Introduzca el seguro PMI</translation>
    </message>
    <message>
        <source>Original Loan Information</source>
        <translation>Datos del préstamo actual</translation>
    </message>
    <message>
        <source>New Loan Information</source>
        <translation>Datos del préstamo nuevo</translation>
    </message>
    <message>
        <source>Te&amp;rm of Loan</source>
        <translation>Pla&amp;zo</translation>
    </message>
    <message>
        <source>Original term of loan</source>
        <translation>Plazo del préstamo actual</translation>
    </message>
    <message>
        <source>Original loan: term in years</source>
        <translation>Préstamo actual: plazo en años</translation>
    </message>
    <message>
        <source>&amp;Interest Rate</source>
        <translation>&amp;Tipo de interés</translation>
    </message>
    <message>
        <source>Original interest rate</source>
        <translation>Tipo del préstamo actual</translation>
    </message>
    <message>
        <source>Original loan: interest rate</source>
        <translation>Préstamo actual: tipo de interés</translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Original Canadian rate</source>
        <translation>Tipo canadiense, préstamo actual</translation>
    </message>
    <message>
        <source>Original loan: the rate is compounded twice a year</source>
        <translation>Préstamo actual: interés compuesto dos veces al año</translation>
    </message>
    <message>
        <source>Loan Amo&amp;unt</source>
        <translation>Ca&amp;ntidad</translation>
    </message>
    <message>
        <source>Original loan amount</source>
        <translation>Importe del préstamo actual</translation>
    </message>
    <message>
        <source>Original loan: loan amount</source>
        <translation>Préstamo actual: importe</translation>
    </message>
    <message>
        <source>&amp;Payment</source>
        <translation>&amp;Cuota</translation>
    </message>
    <message>
        <source>Original monthly payment</source>
        <translation>Cuota del préstamo actual</translation>
    </message>
    <message>
        <source>Original loan: monthly payment</source>
        <translation>Préstamo actual: cuota mensual</translation>
    </message>
    <message>
        <source>P&amp;MI Payment</source>
        <translation>Seguro P&amp;MI</translation>
    </message>
    <message>
        <source>Original PMI payment</source>
        <translation>Seguro PMI del préstamo actual</translation>
    </message>
    <message>
        <source>Original loan: mortgage insurance payment</source>
        <translation>Préstamo actual: seguro hipotecario</translation>
    </message>
    <message>
        <source>Payments Ma&amp;de</source>
        <translation>Pagos &amp;hechos</translation>
    </message>
    <message>
        <source>Enter the number of payments made to date</source>
        <translation>Introduzca el número de pagos hechos hasta hoy</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Pagos hechos</translation>
    </message>
    <message>
        <source>Original loan: payments made to date</source>
        <translation>Préstamo actual: pagos hechos hasta hoy</translation>
    </message>
    <message>
        <source>Term &amp;of Loan</source>
        <translation>P&amp;lazo</translation>
    </message>
    <message>
        <source>New term of loan</source>
        <translation>Plazo del préstamo nuevo</translation>
    </message>
    <message>
        <source>New loan: term in years</source>
        <translation>Préstamo nuevo: plazo en años</translation>
    </message>
    <message>
        <source>Intere&amp;st Rate</source>
        <translation>Interé&amp;s</translation>
    </message>
    <message>
        <source>New interest rate</source>
        <translation>Tipo del préstamo nuevo</translation>
    </message>
    <message>
        <source>New loan: interest rate</source>
        <translation>Préstamo nuevo: tipo de interés</translation>
    </message>
    <message>
        <source>New Canadian rate</source>
        <translation>Tipo canadiense, préstamo nuevo</translation>
    </message>
    <message>
        <source>New loan: the rate is compounded twice a year</source>
        <translation>Préstamo nuevo: interés compuesto dos veces al año</translation>
    </message>
    <message>
        <source>&amp;Loan Amount</source>
        <translation>&amp;Importe</translation>
    </message>
    <message>
        <source>New loan amount</source>
        <translation>Importe del préstamo nuevo</translation>
    </message>
    <message>
        <source>New loan: loan amount</source>
        <translation>Préstamo nuevo: importe</translation>
    </message>
    <message>
        <source>Pa&amp;yment</source>
        <translation>C&amp;uota</translation>
    </message>
    <message>
        <source>New monthly payment</source>
        <translation>Cuota del préstamo nuevo</translation>
    </message>
    <message>
        <source>New loan: monthly payment</source>
        <translation>Préstamo nuevo: cuota mensual</translation>
    </message>
    <message>
        <source>PMI Payme&amp;nt</source>
        <translation>Segur&amp;o PMI</translation>
    </message>
    <message>
        <source>New PMI payment</source>
        <translation>Seguro PMI del préstamo nuevo</translation>
    </message>
    <message>
        <source>New loan: mortgage insurance payment</source>
        <translation>Préstamo nuevo: seguro hipotecario</translation>
    </message>
    <message>
        <source>Do&amp;wn Payment</source>
        <translation>Ent&amp;rada</translation>
    </message>
    <message>
        <source>Enter the Amount used as a  Down Payment</source>
        <translation>Introduzca el importe de la entrada</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>New loan: down payment</source>
        <translation>Préstamo nuevo: entrada</translation>
    </message>
    <message>
        <source>&amp;Closing Cost</source>
        <translation>Gastos &amp;finales</translation>
    </message>
    <message>
        <source>Enter the Closing Cost of the Loan</source>
        <translation>Introduzca los gastos de cierre del préstamo</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Gastos de cierre</translation>
    </message>
    <message>
        <source>New loan: closing costs</source>
        <translation>Préstamo nuevo: gastos de cierre</translation>
    </message>
    <message>
        <source>Length of Loan</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Select the length you plan on having the mortgage (Years).  Used to calculate how much saved for short term loans.</source>
        <translation>Elija cuántos años piensa mantener la hipoteca. Sirve para calcular el ahorro en préstamos a corto plazo.</translation>
    </message>
    <message>
        <source>Length of new loan</source>
        <translation>Duración del préstamo nuevo</translation>
    </message>
    <message>
        <source>New loan: years the loan is kept, equal to its term</source>
        <translation>Préstamo nuevo: años que se mantiene el préstamo, igual a su plazo</translation>
    </message>
    <message>
        <source>Term of loan</source>
        <translation>Plazo del préstamo</translation>
    </message>
    <message>
        <source>Loan: term in years</source>
        <translation>Préstamo: plazo en años</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Tipo de interés</translation>
    </message>
    <message>
        <source>Loan: yearly interest rate in percent</source>
        <translation>Préstamo: tipo de interés anual en porcentaje</translation>
    </message>
    <message>
        <source>Canadian rate</source>
        <translation>Tipo canadiense</translation>
    </message>
    <message>
        <source>Loan: the rate is compounded twice a year</source>
        <translation>Préstamo: interés compuesto dos veces al año</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <source>Loan: amount borrowed</source>
        <translation>Préstamo: importe prestado</translation>
    </message>
    <message>
        <source>Current &amp;Balance</source>
        <translation>&amp;Saldo actual</translation>
    </message>
    <message>
        <source>Enter the current balance of the loan</source>
        <translation>Introduzca el saldo actual del préstamo</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Saldo actual</translation>
    </message>
    <message>
        <source>Loan: balance still owed</source>
        <translation>Préstamo: saldo aún debido</translation>
    </message>
    <message>
        <source>A&amp;dditional Payment</source>
        <translation>Pago e&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensual</translation>
    </message>
    <message>
        <source>Enter the extra monthly payment</source>
        <translation>Introduzca el pago extra mensual</translation>
    </message>
    <message>
        <source>Additional monthly payment</source>
        <translation>Pago extra mensual</translation>
    </message>
    <message>
        <source>Loan: extra payment every month</source>
        <translation>Préstamo: pago extra cada mes</translation>
    </message>
    <message>
        <source>A&amp;nnually</source>
        <translation>An&amp;ual</translation>
    </message>
    <message>
        <source>Enter the extra annual payment</source>
        <translation>Introduzca el pago extra anual</translation>
    </message>
    <message>
        <source>Additional annual payment</source>
        <translation>Pago extra anual</translation>
    </message>
    <message>
        <source>Loan: extra payment once a year</source>
        <translation>Préstamo: pago extra una vez al año</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Loan: calculated monthly payment</source>
        <translation>Préstamo: cuota mensual calculada</translation>
    </message>
</context>
<context>
    <name>tarvelo::BookWindow</name>
    <message>
        <source>Loan Book</source>
        <translation>Libro del préstamo</translation>
    </message>
    <message>
        <source>Interest accrual</source>
        <translation>Devengo de intereses</translation>
    </message>
    <message>
        <source>Grace days</source>
        <translation>Días de gracia</translation>
    </message>
    <message>
        <source>Note date</source>
        <translation>Fecha del contrato</translation>
    </message>
    <message>
        <source>&amp;Accrual:</source>
        <translation>&amp;Devengo:</translation>
    </message>
    <message>
        <source>&amp;Grace days:</source>
        <translation>Días de &amp;gracia:</translation>
    </message>
    <message>
        <source>N&amp;ote date:</source>
        <translation>Fecha del c&amp;ontrato:</translation>
    </message>
    <message>
        <source>Loan book pages</source>
        <translation>Páginas del libro del préstamo</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Asiento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Escrow</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Comisiones</translation>
    </message>
    <message>
        <source>Unapplied</source>
        <translation>Sin aplicar</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Fecha del pago</translation>
    </message>
    <message>
        <source>Payment kind</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Regular payment</source>
        <translation>Cuota ordinaria</translation>
    </message>
    <message>
        <source>Extra principal</source>
        <translation>Capital extra</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation>Amortización anticipada</translation>
    </message>
    <message>
        <source>Recast</source>
        <translation>Recálculo de cuota</translation>
    </message>
    <message>
        <source>Rate notice (%)</source>
        <translation>Aviso de tipo (%)</translation>
    </message>
    <message>
        <source>Payment amount</source>
        <translation>Importe del pago</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Add payment</source>
        <translation>Añadir pago</translation>
    </message>
    <message>
        <source>&amp;Correct</source>
        <translation>&amp;Corregir</translation>
    </message>
    <message>
        <source>Correct payment</source>
        <translation>Corregir pago</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Eli&amp;minar</translation>
    </message>
    <message>
        <source>Remove payment</source>
        <translation>Eliminar pago</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Des&amp;hacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Re&amp;gister</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>Balance difference</source>
        <translation>Diferencia de saldo</translation>
    </message>
    <message>
        <source>Interest difference</source>
        <translation>Diferencia de intereses</translation>
    </message>
    <message>
        <source>Best fit</source>
        <translation>Mejor ajuste</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Extractos</translation>
    </message>
    <message>
        <source>Statement date</source>
        <translation>Fecha del extracto</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>Saldo del extracto</translation>
    </message>
    <message>
        <source>Statement interest since the last</source>
        <translation>Intereses del extracto desde el anterior</translation>
    </message>
    <message>
        <source>Interest (optional)</source>
        <translation>Intereses (opcional)</translation>
    </message>
    <message>
        <source>Add &amp;Statement</source>
        <translation>Añadir e&amp;xtracto</translation>
    </message>
    <message>
        <source>Add statement</source>
        <translation>Añadir extracto</translation>
    </message>
    <message>
        <source>S&amp;tatements</source>
        <translation>Ex&amp;tractos</translation>
    </message>
    <message>
        <source>Date to show the loan on</source>
        <translation>Fecha en la que mostrar el préstamo</translation>
    </message>
    <message>
        <source>O&amp;n:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>Where the loan stands</source>
        <translation>Situación del préstamo</translation>
    </message>
    <message>
        <source>Balance: the book and its plan</source>
        <translation>Saldo: el libro y su plan</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Gráfico del saldo</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>&amp;Situación</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>A&amp;brir…</translation>
    </message>
    <message>
        <source>Open loan book</source>
        <translation>Abrir libro del préstamo</translation>
    </message>
    <message>
        <source>Sa&amp;ve…</source>
        <translation>G&amp;uardar…</translation>
    </message>
    <message>
        <source>Save loan book</source>
        <translation>Guardar libro del préstamo</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Not changed: %1</source>
        <translation>Sin cambios: %1</translation>
    </message>
    <message>
        <source>Not added: the rate is not a number from 0 to 100</source>
        <translation>No añadido: el tipo no es un número de 0 a 100</translation>
    </message>
    <message>
        <source>Not added: the amount is not an amount of money above nothing</source>
        <translation>No añadido: el importe no es una cantidad de dinero mayor que cero</translation>
    </message>
    <message>
        <source>Choose the payment to correct in the register first</source>
        <translation>Elija primero en el registro el pago que corregir</translation>
    </message>
    <message>
        <source>Choose the payment to remove in the register first</source>
        <translation>Elija primero en el registro el pago que eliminar</translation>
    </message>
    <message>
        <source>Not added: the statement&apos;s balance is not an amount of money</source>
        <translation>No añadido: el saldo del extracto no es una cantidad de dinero</translation>
    </message>
    <message>
        <source>Not added: the statement&apos;s interest is not an amount of money</source>
        <translation>No añadido: los intereses del extracto no son una cantidad de dinero</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Payments ahead: %1</source>
        <translation>Pagos adelantados: %1</translation>
    </message>
    <message>
        <source>Payments behind: %1</source>
        <translation>Pagos atrasados: %1</translation>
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
        <translation>Saldo: %1
Intereses devengados: %2
Importe de cancelación en esta fecha: %3
Cuota debida cada periodo: %4
%5
Fondos sin aplicar: %6
Intereses pagados: %7
Intereses ahorrados frente al plan: %8</translation>
    </message>
    <message>
        <source>Open Loan Book</source>
        <translation>Abrir libro del préstamo</translation>
    </message>
    <message>
        <source>The loan book %1 was not opened: %2</source>
        <translation>El libro del préstamo %1 no se abrió: %2</translation>
    </message>
    <message>
        <source>Save Loan Book</source>
        <translation>Guardar libro del préstamo</translation>
    </message>
    <message>
        <source>The loan book was not saved to %1: %2</source>
        <translation>El libro del préstamo no se guardó en %1: %2</translation>
    </message>
    <message>
        <source>Order a payment is applied in</source>
        <translation>Orden en que se aplica un pago</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>intereses</translation>
    </message>
    <message>
        <source>principal</source>
        <translation>capital</translation>
    </message>
    <message>
        <source>escrow</source>
        <translation>depósito</translation>
    </message>
    <message>
        <source>fees</source>
        <translation>comisiones</translation>
    </message>
    <message>
        <source>Pa&amp;yment order:</source>
        <translation>Orden de &amp;imputación:</translation>
    </message>
    <message>
        <source>Stated interest</source>
        <translation>Intereses indicados</translation>
    </message>
    <message>
        <source>Stated principal</source>
        <translation>Capital indicado</translation>
    </message>
    <message>
        <source>Stated escrow</source>
        <translation>Depósito indicado</translation>
    </message>
    <message>
        <source>Stated fees</source>
        <translation>Comisiones indicadas</translation>
    </message>
    <message>
        <source>Lender&apos;s s&amp;plit:</source>
        <translation>Desglose del &amp;prestamista:</translation>
    </message>
    <message>
        <source>Corr&amp;ect Statement</source>
        <translation>Correg&amp;ir extracto</translation>
    </message>
    <message>
        <source>Correct statement</source>
        <translation>Corregir extracto</translation>
    </message>
    <message>
        <source>Re&amp;move Statement</source>
        <translation>E&amp;liminar extracto</translation>
    </message>
    <message>
        <source>Remove statement</source>
        <translation>Eliminar extracto</translation>
    </message>
    <message>
        <source>What-if change</source>
        <translation>Cambio simulado</translation>
    </message>
    <message>
        <source>Extra each period</source>
        <translation>Extra por periodo</translation>
    </message>
    <message>
        <source>New rate (%)</source>
        <translation>Tipo nuevo (%)</translation>
    </message>
    <message>
        <source>New payment</source>
        <translation>Cuota nueva</translation>
    </message>
    <message>
        <source>What-if amount</source>
        <translation>Importe simulado</translation>
    </message>
    <message>
        <source>Amount or rate</source>
        <translation>Importe o tipo</translation>
    </message>
    <message>
        <source>&amp;What if from this date:</source>
        <translation>Sim&amp;ular desde esta fecha:</translation>
    </message>
    <message>
        <source>What the change would do</source>
        <translation>Efecto del cambio</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Tipo (%)</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Rate steps</source>
        <translation>Tramos de tipo</translation>
    </message>
    <message>
        <source>Rate ste&amp;ps</source>
        <translation>Tramos de ti&amp;po</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>&amp;Import Payments…</source>
        <translation>&amp;Importar pagos…</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Not added: the lender&apos;s %1 is not an amount of money</source>
        <translation>No añadido: el valor de %1 del prestamista no es una cantidad de dinero</translation>
    </message>
    <message>
        <source>Choose the statement to correct first</source>
        <translation>Elija primero el extracto que corregir</translation>
    </message>
    <message>
        <source>Choose the statement to remove first</source>
        <translation>Elija primero el extracto que eliminar</translation>
    </message>
    <message>
        <source>The rate is not a number from 0 to 100</source>
        <translation>El tipo no es un número de 0 a 100</translation>
    </message>
    <message>
        <source>The amount is not an amount of money</source>
        <translation>El importe no es una cantidad de dinero</translation>
    </message>
    <message>
        <source>Paid off on %1 (paying on as now: %2)
Interest from this date: %3 (paying on as now: %4)
Interest saved: %5</source>
        <translation>Saldado el %1 (pagando como ahora: %2)
Intereses desde esta fecha: %3 (pagando como ahora: %4)
Intereses ahorrados: %5</translation>
    </message>
    <message>
        <source>Import Payments</source>
        <translation>Importar pagos</translation>
    </message>
    <message>
        <source>The statement %1 was not imported: %2</source>
        <translation>El extracto %1 no se importó: %2</translation>
    </message>
</context>
<context>
    <name>tarvelo::CompareFigures</name>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>True monthly cost</source>
        <translation>Coste mensual real</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAE</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Cargo financiero</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Importe financiado</translation>
    </message>
    <message>
        <source>Total of payments</source>
        <translation>Total de pagos</translation>
    </message>
    <message>
        <source>Total interest percentage</source>
        <translation>Porcentaje de intereses totales</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Intereses totales</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Fecha de cancelación</translation>
    </message>
    <message>
        <source>Mortgage insurance last paid</source>
        <translation>Último pago del seguro hipotecario</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Cost if kept %n year(s)</source>
        <translation>Coste si se mantiene %n año(s)</translation>
    </message>
    <message>
        <source>Points pay back after</source>
        <translation>Puntos recuperados tras</translation>
    </message>
    <message>
        <source>Interest due at closing</source>
        <translation>Intereses a pagar en la firma</translation>
    </message>
    <message>
        <source>no closing date</source>
        <translation>sin fecha de firma</translation>
    </message>
    <message>
        <source>Days of interest due at closing</source>
        <translation>Días de intereses a pagar en la firma</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvelo::CompareSheet</name>
    <message>
        <source>mortgage insurance %1 a month</source>
        <translation>seguro hipotecario de %1 al mes</translation>
    </message>
    <message>
        <source>no mortgage insurance</source>
        <translation>sin seguro hipotecario</translation>
    </message>
    <message>
        <source>Points %1%, prepaid %2, other closing costs %3</source>
        <translation>Puntos %1%, prepagados %2, otros gastos de cierre %3</translation>
    </message>
    <message>
        <source>Tax %1 and home insurance %2 a year, dues %3 a month, %4</source>
        <translation>IBI %1 y seguro de hogar %2 al año, comunidad %3 al mes, %4</translation>
    </message>
    <message>
        <source>Balance owed</source>
        <translation>Saldo pendiente</translation>
    </message>
    <message>
        <source>Comparing offers: %1</source>
        <translation>Comparación de ofertas: %1</translation>
    </message>
    <message>
        <source>* the cheapest if the loan is kept that many years</source>
        <translation>* el más barato si el préstamo se mantiene esos años</translation>
    </message>
</context>
<context>
    <name>tarvelo::ComparisonModel</name>
    <message>
        <source>%1 (cheapest)</source>
        <translation>%1 (más barato)</translation>
    </message>
</context>
<context>
    <name>tarvelo::ComparisonView</name>
    <message>
        <source>Comparison of the scenarios</source>
        <translation>Comparación de los escenarios</translation>
    </message>
    <message>
        <source>Years the loan is kept</source>
        <translation>Años que se mantiene el préstamo</translation>
    </message>
    <message>
        <source>Also the cost if &amp;kept for</source>
        <translation>Coste también si se &amp;conserva</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Balance of each scenario</source>
        <translation>Saldo de cada escenario</translation>
    </message>
    <message>
        <source>Cumulative cost</source>
        <translation>Coste acumulado</translation>
    </message>
    <message>
        <source>Cumulative cost of each scenario</source>
        <translation>Coste acumulado de cada escenario</translation>
    </message>
    <message>
        <source>Crossover</source>
        <translation>Cruce</translation>
    </message>
</context>
<context>
    <name>tarvelo::CostPage</name>
    <message>
        <source>&amp;Points (% of the loan):</source>
        <translation>&amp;Puntos (% del préstamo):</translation>
    </message>
    <message>
        <source>Prepaid finance char&amp;ges:</source>
        <translation>Cargos financieros prepa&amp;gados:</translation>
    </message>
    <message>
        <source>&amp;Other closing costs:</source>
        <translation>&amp;Otros gastos de cierre:</translation>
    </message>
    <message>
        <source>Property &amp;tax a year:</source>
        <translation>I&amp;BI al año:</translation>
    </message>
    <message>
        <source>Home i&amp;nsurance a year:</source>
        <translation>Seguro de &amp;hogar al año:</translation>
    </message>
    <message>
        <source>&amp;HOA dues a month:</source>
        <translation>Gastos de &amp;comunidad al mes:</translation>
    </message>
    <message>
        <source>&amp;Mortgage insurance a month:</source>
        <translation>Seguro hipotecario al &amp;mes:</translation>
    </message>
    <message>
        <source>or its yearly r&amp;ate (%):</source>
        <translation>o su tipo &amp;anual (%):</translation>
    </message>
    <message>
        <source>Home p&amp;rice (optional):</source>
        <translation>P&amp;recio de la vivienda (opcional):</translation>
    </message>
    <message>
        <source>Mortgage insurance ends</source>
        <translation>Fin del seguro hipotecario</translation>
    </message>
    <message>
        <source>&amp;When insurance ends:</source>
        <translation>Fin del &amp;seguro:</translation>
    </message>
    <message>
        <source>Insurance ends</source>
        <translation>Fin del seguro</translation>
    </message>
    <message>
        <source>A date, or nothing</source>
        <translation>Una fecha o vacío</translation>
    </message>
    <message>
        <source>C&amp;losing date:</source>
        <translation>Fecha de &amp;firma:</translation>
    </message>
    <message>
        <source>Per-diem interest counts</source>
        <translation>Cómputo de intereses diarios</translation>
    </message>
    <message>
        <source>Per-&amp;diem interest:</source>
        <translation>Intereses &amp;diarios:</translation>
    </message>
    <message>
        <source>Per-diem interest</source>
        <translation>Intereses diarios</translation>
    </message>
</context>
<context>
    <name>tarvelo::DateField</name>
    <message>
        <source>Calendar (F4)</source>
        <translation>Calendario (F4)</translation>
    </message>
    <message>
        <source>Type a date, as %1 or %2.</source>
        <translation>Escriba una fecha, como %1 o %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole date: type it as %2 or %3.</source>
        <translation>«%1» no es una fecha completa: escríbala como %2 o %3.</translation>
    </message>
    <message>
        <source>%1 is used until then.</source>
        <translation>%1 se usa hasta entonces.</translation>
    </message>
    <message>
        <source>Calendar for %1</source>
        <translation>Calendario de %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::EventTableModel</name>
    <message>
        <source>Lump sum</source>
        <translation>Amortización anticipada</translation>
    </message>
    <message>
        <source>Rate change</source>
        <translation>Cambio de tipo</translation>
    </message>
    <message>
        <source>Extra per payment</source>
        <translation>Extra por cuota</translation>
    </message>
    <message>
        <source>Payment change</source>
        <translation>Cambio de cuota</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Amount or rate</source>
        <translation>Importe o tipo</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Not in the schedule: it comes before the first payment</source>
        <translation>No está en el cuadro: es anterior al primer pago</translation>
    </message>
</context>
<context>
    <name>tarvelo::GoalBox</name>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Goal to solve for</source>
        <translation>Objetivo que resolver</translation>
    </message>
    <message>
        <source>Extra each payment to be debt-free by a date</source>
        <translation>Extra por cuota para quedar sin deuda en una fecha</translation>
    </message>
    <message>
        <source>Lump sum on a date to be debt-free by a date</source>
        <translation>Amortización en una fecha para quedar sin deuda en otra</translation>
    </message>
    <message>
        <source>Largest loan for a monthly budget</source>
        <translation>Mayor préstamo para un presupuesto mensual</translation>
    </message>
    <message>
        <source>Rate for a payment</source>
        <translation>Tipo para una cuota</translation>
    </message>
    <message>
        <source>Shortest term under a payment cap</source>
        <translation>Plazo más corto bajo una cuota máxima</translation>
    </message>
    <message>
        <source>Debt-free by</source>
        <translation>Sin deuda para</translation>
    </message>
    <message>
        <source>Lump sum paid on</source>
        <translation>Fecha de la amortización</translation>
    </message>
    <message>
        <source>Goal amount</source>
        <translation>Importe objetivo</translation>
    </message>
    <message>
        <source>Solve the goal</source>
        <translation>Resolver el objetivo</translation>
    </message>
    <message>
        <source>Apply the answer</source>
        <translation>Aplicar el resultado</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Aún sin resultado</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Objetivo:</translation>
    </message>
    <message>
        <source>Debt-free &amp;by:</source>
        <translation>Sin &amp;deuda para:</translation>
    </message>
    <message>
        <source>Lump sum &amp;on:</source>
        <translation>Amortización &amp;el:</translation>
    </message>
    <message>
        <source>Monthly &amp;budget:</source>
        <translation>Presupuesto &amp;mensual:</translation>
    </message>
    <message>
        <source>Target &amp;payment:</source>
        <translation>&amp;Cuota objetivo:</translation>
    </message>
    <message>
        <source>Type the amount as a number above 0.</source>
        <translation>Escriba el importe como un número mayor que 0.</translation>
    </message>
    <message>
        <source>Solving…</source>
        <translation>Resolviendo…</translation>
    </message>
    <message>
        <source>Pay %1 more with every payment.</source>
        <translation>Pague %1 más con cada cuota.</translation>
    </message>
    <message>
        <source>Pay a lump sum of %1 on %2.</source>
        <translation>Haga una amortización anticipada de %1 el %2.</translation>
    </message>
    <message>
        <source>The largest loan that fits the budget is %1.</source>
        <translation>El mayor préstamo que cabe en el presupuesto es %1.</translation>
    </message>
    <message>
        <source>At %1 % the payment meets the target.</source>
        <translation>Al %1 % la cuota alcanza el objetivo.</translation>
    </message>
    <message numerus="yes">
        <source>A term of %n month(s) keeps the payment under the cap.</source>
        <translation>
            <numerusform>Un plazo de %n mes mantiene la cuota bajo el máximo.</numerusform>
            <numerusform>Un plazo de %n meses mantiene la cuota bajo el máximo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Cancel the solve</source>
        <translation>Cancelar el cálculo</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Payment ca&amp;p:</source>
        <translation>Cuota má&amp;xima:</translation>
    </message>
    <message>
        <source>Type the date whole first.</source>
        <translation>Escriba primero la fecha completa.</translation>
    </message>
</context>
<context>
    <name>tarvelo::ImportDialog</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Import Payments – %1</source>
        <translation>Importar pagos – %1</translation>
    </message>
    <message>
        <source>Statement format</source>
        <translation>Formato del extracto</translation>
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
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Days a payment may lie from its due date</source>
        <translation>Días que un pago puede distar de su vencimiento</translation>
    </message>
    <message>
        <source>&amp;Days from the due date:</source>
        <translation>&amp;Días desde el vencimiento:</translation>
    </message>
    <message>
        <source>Date column</source>
        <translation>Columna de fecha</translation>
    </message>
    <message>
        <source>Amount column</source>
        <translation>Columna de importe</translation>
    </message>
    <message>
        <source>Text column</source>
        <translation>Columna de texto</translation>
    </message>
    <message>
        <source>Reference column</source>
        <translation>Columna de referencia</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Da&amp;te:</source>
        <translation>Fech&amp;a:</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>I&amp;mporte:</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xto:</translation>
    </message>
    <message>
        <source>&amp;Reference:</source>
        <translation>&amp;Referencia:</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Field separator</source>
        <translation>Separador de campos</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Heading lines</source>
        <translation>Líneas de cabecera</translation>
    </message>
    <message>
        <source>Written as:</source>
        <translation>Escrito como:</translation>
    </message>
    <message>
        <source>Date f&amp;ormat:</source>
        <translation>Formato de fec&amp;ha:</translation>
    </message>
    <message>
        <source>D&amp;ecimal:</source>
        <translation>D&amp;ecimal:</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Separador:</translation>
    </message>
    <message>
        <source>&amp;Heading lines:</source>
        <translation>&amp;Líneas de cabecera:</translation>
    </message>
    <message>
        <source>Only rows whose text holds</source>
        <translation>Solo filas cuyo texto contiene</translation>
    </message>
    <message>
        <source>Only rows &amp;with the text:</source>
        <translation>Solo filas &amp;con el texto:</translation>
    </message>
    <message>
        <source>&amp;Payments are shown as positive amounts</source>
        <translation>Los &amp;pagos figuran como importes positivos</translation>
    </message>
    <message>
        <source>Payments are shown as positive amounts</source>
        <translation>Los pagos figuran como importes positivos</translation>
    </message>
    <message>
        <source>Statement rows</source>
        <translation>Filas del extracto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Enter as</source>
        <translation>Anotar como</translation>
    </message>
    <message>
        <source>Enter the selected rows as</source>
        <translation>Anotar las filas seleccionadas como</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Regular payment</source>
        <translation>Cuota ordinaria</translation>
    </message>
    <message>
        <source>Extra principal</source>
        <translation>Capital extra</translation>
    </message>
    <message>
        <source>Escrow</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>E&amp;nter the selected rows as:</source>
        <translation>A&amp;notar las filas seleccionadas como:</translation>
    </message>
    <message>
        <source>Import message</source>
        <translation>Mensaje de importación</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import the placed payments</source>
        <translation>Importar los pagos asignados</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Cancelar la importación</translation>
    </message>
    <message>
        <source>Reading the statement…</source>
        <translation>Leyendo el extracto…</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 no se leyó: %2</translation>
    </message>
    <message>
        <source>to place</source>
        <translation>por asignar</translation>
    </message>
    <message>
        <source>imported before</source>
        <translation>importado antes</translation>
    </message>
    <message>
        <source>not a payment</source>
        <translation>no es un pago</translation>
    </message>
    <message>
        <source>%1 payments, %2 of them to place; %3 imported before. %4 will be entered.</source>
        <translation>%1 pagos, %2 de ellos por asignar; %3 importados antes. Se anotarán %4.</translation>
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
        <translation>De un vistazo</translation>
    </message>
    <message>
        <source>Cancel the calculation</source>
        <translation>Cancelar el cálculo</translation>
    </message>
    <message>
        <source>Start a new loan</source>
        <translation>Empezar un préstamo nuevo</translation>
    </message>
    <message>
        <source>Open an existing loan</source>
        <translation>Abrir un préstamo existente</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print an amorization report</source>
        <translation>Imprimir un informe de amortización</translation>
    </message>
    <message>
        <source>Save the loan</source>
        <translation>Guardar el préstamo</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calculate the amortization (F9)</source>
        <translation>Calcular la amortización (F9)</translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation>Más botones de la barra</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>E&amp;xport Schedule as CSV…</source>
        <translation>E&amp;xportar cuadro como CSV…</translation>
    </message>
    <message>
        <source>Export C&amp;hart…</source>
        <translation>Exportar g&amp;ráfico…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Calculate Amortization</source>
        <translation>&amp;Calcular amortización</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Full Amortization</source>
        <translation>Amortización &amp;completa</translation>
    </message>
    <message>
        <source>At a &amp;Glance</source>
        <translation>&amp;De un vistazo</translation>
    </message>
    <message>
        <source>&amp;Plan…</source>
        <translation>&amp;Plan…</translation>
    </message>
    <message>
        <source>&amp;T &amp;&amp; D</source>
        <translation>&amp;Glosario</translation>
    </message>
    <message>
        <source>Terms and Definitions</source>
        <translation>Términos y definiciones</translation>
    </message>
    <message>
        <source>&amp;Q &amp;&amp; A</source>
        <translation>&amp;Preguntas</translation>
    </message>
    <message>
        <source>Questions and Answers</source>
        <translation>Preguntas y respuestas</translation>
    </message>
    <message>
        <source>About Loan Tarvelo</source>
        <translation>Acerca de Loan Tarvelo</translation>
    </message>
    <message>
        <source>Calculate as the &amp;Toolbar Button</source>
        <translation>Calcular como la &amp;barra</translation>
    </message>
    <message>
        <source>Report: amortization schedule</source>
        <translation>Informe: cuadro de amortización</translation>
    </message>
    <message>
        <source>Report: refinance comparison</source>
        <translation>Informe: comparación de refinanciación</translation>
    </message>
    <message>
        <source>The report was not printed: the last calculation did not complete.</source>
        <translation>El informe no se imprimió: el último cálculo no se completó.</translation>
    </message>
    <message>
        <source>The schedule was not printed: the last calculation did not complete.</source>
        <translation>El cuadro no se imprimió: el último cálculo no se completó.</translation>
    </message>
    <message>
        <source>There is no schedule to export: the last calculation did not complete.</source>
        <translation>No hay cuadro que exportar: el último cálculo no se completó.</translation>
    </message>
    <message>
        <source>The banner&apos;s link &quot;%1&quot; was not opened: only http, https and mailto addresses are opened</source>
        <translation>El enlace «%1» del banner no se abrió: solo se abren direcciones http, https y mailto</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Recent P&amp;lans</source>
        <translation>P&amp;lanes recientes</translation>
    </message>
    <message>
        <source>&amp;Summary </source>
        <translation>&amp;Resumen </translation>
    </message>
    <message>
        <source>the term is over 1,000 years.</source>
        <translation>el plazo supera los 1,000 años.</translation>
    </message>
    <message>
        <source>The schedule was not calculated: %1</source>
        <translation>El cuadro no se calculó: %1</translation>
    </message>
    <message>
        <source>The comparison stopped: %1</source>
        <translation>La comparación se detuvo: %1</translation>
    </message>
    <message>
        <source>Save Schedule Inputs</source>
        <translation>Guardar datos del cuadro</translation>
    </message>
    <message>
        <source>There is no schedule to export: File &gt; New cleared it; calculate first.</source>
        <translation>No hay cuadro que exportar: Archivo &gt; Nuevo lo borró; calcule primero.</translation>
    </message>
    <message>
        <source>%1 over %2 years at %3 %</source>
        <translation>%1 a %2 años al %3 %</translation>
    </message>
    <message>
        <source>Loan %1</source>
        <translation>Préstamo %1</translation>
    </message>
    <message>
        <source>, %1 extra a month</source>
        <translation>, %1 extra al mes</translation>
    </message>
    <message>
        <source>, %1 extra a year</source>
        <translation>, %1 extra al año</translation>
    </message>
    <message>
        <source>Original loan %1; new loan %2</source>
        <translation>Préstamo actual %1; préstamo nuevo %2</translation>
    </message>
    <message>
        <source>Loan &amp;Book…</source>
        <translation>&amp;Libro del préstamo…</translation>
    </message>
    <message>
        <source>Lo&amp;an Tarvelo</source>
        <translation>Lo&amp;an Tarvelo</translation>
    </message>
    <message>
        <source>S&amp;hould I Refinance?</source>
        <translation>¿Re&amp;financiar?</translation>
    </message>
    <message>
        <source>About Tarvelo</source>
        <translation>Acerca de Tarvelo</translation>
    </message>
</context>
<context>
    <name>tarvelo::NumberFields</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo that reading</source>
        <translation>Deshacer esa lectura</translation>
    </message>
</context>
<context>
    <name>tarvelo::PageCalculation</name>
    <message>
        <source>Calculating... press Esc to cancel</source>
        <translation>Calculando... pulse Esc para cancelar</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Cálculo cancelado</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanAnswer</name>
    <message>
        <source>Payment %1, %2 payments, paid off %3 (without the plan %4).</source>
        <translation>Cuota %1, %2 pagos, saldado el %3 (sin el plan, %4).</translation>
    </message>
    <message>
        <source>Payment %1, %2 payments, paid off %3.</source>
        <translation>Cuota %1, %2 pagos, saldado el %3.</translation>
    </message>
    <message>
        <source>From %1 the payment is %2.</source>
        <translation>Desde el %1 la cuota es %2.</translation>
    </message>
    <message numerus="yes">
        <source>It changes %n more time(s).</source>
        <translation>
            <numerusform>Cambia %n vez más.</numerusform>
            <numerusform>Cambia %n veces más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Interest %1; without the plan the loan never repays, so no saving is shown.</source>
        <translation>Intereses %1; sin el plan el préstamo nunca se salda, así que no se muestra ahorro.</translation>
    </message>
    <message>
        <source>Interest %1 (without the plan %2): %3 saved.</source>
        <translation>Intereses %1 (sin el plan, %2): %3 ahorrados.</translation>
    </message>
    <message>
        <source>Interest %1 (without the plan %2): the plan costs %3 more.</source>
        <translation>Intereses %1 (sin el plan, %2): el plan cuesta %3 más.</translation>
    </message>
    <message>
        <source>Paid off %1 months sooner.</source>
        <translation>Saldado %1 meses antes.</translation>
    </message>
    <message>
        <source>Paid off %1 months later.</source>
        <translation>Saldado %1 meses después.</translation>
    </message>
    <message>
        <source>Mortgage insurance ends with payment %1 on %2.</source>
        <translation>El seguro hipotecario termina con el pago %1 el %2.</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanFiles</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1[*] - Loan Plan</source>
        <translation>%1[*] - Plan del préstamo</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Abrir plan</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Guardar plan</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanOutputs</name>
    <message>
        <source>The plan has no schedule: %1</source>
        <translation>El plan no tiene cuadro: %1</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>There is no comparison to write: %1</source>
        <translation>No hay comparación que escribir: %1</translation>
    </message>
    <message>
        <source>Export Schedule as CSV</source>
        <translation>Exportar cuadro como CSV</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export Comparison as CSV</source>
        <translation>Exportar comparación como CSV</translation>
    </message>
    <message>
        <source>-comparison</source>
        <translation>-comparación</translation>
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
            <numerusform>%n pago</numerusform>
            <numerusform>%n pagos</numerusform>
        </translation>
    </message>
    <message>
        <source>Payment Number</source>
        <translation>Número de pago</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>%1 (last)</source>
        <translation>%1 (último)</translation>
    </message>
    <message>
        <source>Mortgage Insurance</source>
        <translation>Seguro hipotecario</translation>
    </message>
    <message>
        <source>Property Tax</source>
        <translation>IBI</translation>
    </message>
    <message>
        <source>Home Insurance</source>
        <translation>Seguro de hogar</translation>
    </message>
    <message>
        <source>HOA Dues</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Coste total</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanSheet</name>
    <message>
        <source>%1: lump sum %2, payment kept</source>
        <translation>%1: amortización anticipada %2, se mantiene la cuota</translation>
    </message>
    <message>
        <source>%1: lump sum %2, payment lowered</source>
        <translation>%1: amortización anticipada %2, se reduce la cuota</translation>
    </message>
    <message>
        <source>%1: rate %2%, payment kept</source>
        <translation>%1: tipo %2%, se mantiene la cuota</translation>
    </message>
    <message>
        <source>%1: rate %2%, payment recomputed</source>
        <translation>%1: tipo %2%, cuota recalculada</translation>
    </message>
    <message>
        <source>%1: extra %2 per payment until %3</source>
        <translation>%1: extra %2 por cuota hasta %3</translation>
    </message>
    <message>
        <source>%1: extra %2 per payment</source>
        <translation>%1: extra %2 por cuota</translation>
    </message>
    <message>
        <source>%1: payment %2</source>
        <translation>%1: cuota %2</translation>
    </message>
    <message>
        <source>Loan amount %1, balance %2, rate %3% (%4), term %5 months</source>
        <translation>Importe del préstamo %1, saldo %2, tipo %3% (%4), plazo %5 meses</translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>US</source>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>First payment %1, %2, %3 rounding</source>
        <translation>Primer pago %1, %2, redondeo: %3</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Sin eventos</translation>
    </message>
    <message>
        <source>Payment Number</source>
        <translation>Número de pago</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Loan plan</source>
        <translation>Plan del préstamo</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Año %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open Plan…</source>
        <translation>&amp;Abrir plan…</translation>
    </message>
    <message>
        <source>&amp;Save Plan…</source>
        <translation>&amp;Guardar plan…</translation>
    </message>
    <message>
        <source>&amp;Export Schedule as CSV…</source>
        <translation>&amp;Exportar cuadro como CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Payment frequency</source>
        <translation>Frecuencia de pago</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Fecha del primer pago</translation>
    </message>
    <message>
        <source>First &amp;payment:</source>
        <translation>&amp;Primer pago:</translation>
    </message>
    <message>
        <source>&amp;Rounding:</source>
        <translation>&amp;Redondeo:</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Kind of event to add</source>
        <translation>Tipo de evento que añadir</translation>
    </message>
    <message>
        <source>Add event</source>
        <translation>Añadir evento</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Eli&amp;minar</translation>
    </message>
    <message>
        <source>Remove event</source>
        <translation>Eliminar evento</translation>
    </message>
    <message>
        <source>Dated schedule</source>
        <translation>Cuadro con fechas</translation>
    </message>
    <message>
        <source>Enter on a year&apos;s line folds or unfolds it</source>
        <translation>Intro en la línea de un año la contrae o la expande</translation>
    </message>
    <message>
        <source>Events (each from the first payment on or after its date):</source>
        <translation>Eventos (cada uno desde el primer pago en su fecha o posterior):</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Primer pago</translation>
    </message>
    <message>
        <source>No problem</source>
        <translation>Sin problemas</translation>
    </message>
    <message>
        <source>S&amp;cenario</source>
        <translation>E&amp;scenario</translation>
    </message>
    <message>
        <source>&amp;Add Scenario</source>
        <translation>&amp;Añadir escenario</translation>
    </message>
    <message>
        <source>&amp;Remove Scenario</source>
        <translation>&amp;Eliminar escenario</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Escenarios</translation>
    </message>
    <message>
        <source>Add Scenar&amp;io</source>
        <translation>Añadir escenari&amp;o</translation>
    </message>
    <message>
        <source>Add scenario</source>
        <translation>Añadir escenario</translation>
    </message>
    <message>
        <source>Remove Scenario</source>
        <translation>Eliminar escenario</translation>
    </message>
    <message>
        <source>Remove scenario</source>
        <translation>Eliminar escenario</translation>
    </message>
    <message>
        <source>Scenario name</source>
        <translation>Nombre del escenario</translation>
    </message>
    <message>
        <source>Canadian (semi-annual) compounding</source>
        <translation>Capitalización canadiense (semestral)</translation>
    </message>
    <message>
        <source>Canadian compounding</source>
        <translation>Capitalización canadiense</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Importe:</translation>
    </message>
    <message>
        <source>Ra&amp;te (%):</source>
        <translation>&amp;Tipo (%):</translation>
    </message>
    <message>
        <source>Term (mont&amp;hs):</source>
        <translation>P&amp;lazo (meses):</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Scenario inputs</source>
        <translation>Datos del escenario</translation>
    </message>
    <message>
        <source>Loan and events</source>
        <translation>Préstamo y eventos</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costes</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Schedule and comparison</source>
        <translation>Cuadro y comparación</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Cuadro</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Capitalización</translation>
    </message>
    <message>
        <source>Add Scenario</source>
        <translation>Añadir escenario</translation>
    </message>
    <message>
        <source>Rename Scenario</source>
        <translation>Renombrar escenario</translation>
    </message>
    <message>
        <source>Apply Goal</source>
        <translation>Aplicar objetivo</translation>
    </message>
    <message>
        <source>Export Co&amp;mparison as CSV…</source>
        <translation>Exportar co&amp;mparación como CSV…</translation>
    </message>
    <message>
        <source>Print Compa&amp;rison…</source>
        <translation>Imprimir compa&amp;ración…</translation>
    </message>
    <message>
        <source>Years kept</source>
        <translation>Años que se mantiene</translation>
    </message>
    <message>
        <source>No totals</source>
        <translation>Sin totales</translation>
    </message>
    <message>
        <source>Fre&amp;quency:</source>
        <translation>Frec&amp;uencia:</translation>
    </message>
    <message>
        <source>Ne&amp;w event:</source>
        <translation>Nuevo e&amp;vento:</translation>
    </message>
    <message>
        <source>Figures worked exactly, as the main window works them.</source>
        <translation>Cifras calculadas con exactitud, como en la ventana principal.</translation>
    </message>
    <message>
        <source>Figures rounded: %1. The main window works exactly, so its totals can differ by a few cents.</source>
        <translation>Cifras redondeadas: %1. La ventana principal calcula con exactitud, así que sus totales pueden diferir en unos céntimos.</translation>
    </message>
    <message>
        <source>Cost if kept: what is paid at closing and until then, plus the balance still owed. Bold: the cheapest. Points pay back counts only the lower monthly cost; cost if kept also counts the lower balance, so both can be right.</source>
        <translation>Coste si se mantiene: lo pagado en la firma y hasta entonces, más el saldo aún debido. En negrita: el más barato. La recuperación de los puntos solo cuenta el menor coste mensual; el coste si se mantiene también cuenta el menor saldo, así que ambos pueden ser correctos.</translation>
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
        <translation>Copyright (C) 2026 Los desarrolladores de Loan Tarvelo
Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida permitida por la ley.
</translation>
    </message>
</context>
</TS>
