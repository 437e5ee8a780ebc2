<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Written by the Loan Tarvelo developers</source>
        <translation>Écrit par les développeurs de Loan Tarvelo</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later</source>
        <translation>Licence GPLv3+ : GNU GPL version 3 ou ultérieure</translation>
    </message>
</context>
<context>
    <name>BookText</name>
    <message>
        <source>The note date is missing or not a real day</source>
        <translation>La date du contrat manque ou n&apos;existe pas</translation>
    </message>
    <message>
        <source>The note date %1 comes after the first due date %2</source>
        <translation>La date du contrat %1 est postérieure à la première date due %2</translation>
    </message>
    <message>
        <source>The grace days must be from 0 to %1</source>
        <translation>Les jours de grâce doivent aller de 0 à %1</translation>
    </message>
    <message>
        <source>The escrow deposit and the late fee must be from 0 to %1</source>
        <translation>Le dépôt de séquestre et les frais de retard doivent aller de 0 à %1</translation>
    </message>
    <message>
        <source>A book holds at most %1 journal entries</source>
        <translation>Un carnet contient au plus %1 opérations</translation>
    </message>
    <message>
        <source>A book holds at most %1 statements</source>
        <translation>Un carnet contient au plus %1 relevés</translation>
    </message>
    <message>
        <source>An offset account needs daily interest (actual/365, actual/360 or actual/actual)</source>
        <translation>Un compte de compensation exige des intérêts journaliers (actual/365, actual/360 ou actual/actual)</translation>
    </message>
    <message>
        <source>A book holds at most %1 offset balances</source>
        <translation>Un carnet contient au plus %1 soldes de compensation</translation>
    </message>
    <message>
        <source>The offset balances must be dated amounts from 0 to %1, in date order, one a date</source>
        <translation>Les soldes de compensation doivent être des montants datés de 0 à %1, dans l&apos;ordre des dates, un par date</translation>
    </message>
    <message>
        <source>The escrow cushion must be from 0 to %1 months</source>
        <translation>La réserve du séquestre doit aller de 0 à %1 mois</translation>
    </message>
    <message>
        <source>The import profile is longer than %1 characters</source>
        <translation>Le profil d&apos;importation dépasse %1 caractères</translation>
    </message>
    <message>
        <source>Journal entry ids must be whole numbers from 1, each used once (%1)</source>
        <translation>Les numéros d&apos;opération doivent être des entiers à partir de 1, chacun utilisé une fois (%1)</translation>
    </message>
    <message>
        <source>Journal entry %1 corrects entry %2, which is not an earlier entry</source>
        <translation>L&apos;opération %1 corrige l&apos;opération %2, qui n&apos;est pas une opération antérieure</translation>
    </message>
    <message>
        <source>Journal entry %1 has no date or one that is not a real day</source>
        <translation>L&apos;opération %1 n&apos;a pas de date ou une date qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>Journal entry %1 is dated %2, before the note date %3</source>
        <translation>L&apos;opération %1 est datée du %2, avant la date du contrat %3</translation>
    </message>
    <message>
        <source>Journal entry %1 has an amount that is negative or too large</source>
        <translation>L&apos;opération %1 a un montant négatif ou trop grand</translation>
    </message>
    <message>
        <source>Journal entry %1 has a rate outside 0 to 100 percent</source>
        <translation>L&apos;opération %1 a un taux hors de 0 à 100 pour cent</translation>
    </message>
    <message>
        <source>Journal entry %1 is a rate notice with a fee</source>
        <translation>L&apos;opération %1 est un avis de taux avec des frais</translation>
    </message>
    <message>
        <source>Journal entry %1 has a file id longer than %2</source>
        <translation>L&apos;opération %1 a un identifiant de fichier plus long que %2</translation>
    </message>
    <message>
        <source>Journal entry %1 has a stated split that is too large</source>
        <translation>L&apos;opération %1 a une ventilation indiquée trop grande</translation>
    </message>
    <message>
        <source>A statement has no date or one that is not a real day</source>
        <translation>Un relevé n&apos;a pas de date ou une date qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>The statement of %1 is not after the one before it (statements go in date order, one a day)</source>
        <translation>Le relevé du %1 n&apos;est pas postérieur au précédent (les relevés suivent l&apos;ordre des dates, un par jour)</translation>
    </message>
    <message>
        <source>The statement of %1 has a figure that is negative or too large</source>
        <translation>Le relevé du %1 a un chiffre négatif ou trop grand</translation>
    </message>
    <message>
        <source>The statement of %1 has a next due date that is not a real day</source>
        <translation>Le relevé du %1 a une prochaine date due qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>The payment worked out again is too large</source>
        <translation>L&apos;échéance recalculée est trop grande</translation>
    </message>
    <message>
        <source>The payment of %1 does not cover the interest of %2: the loan is never repaid</source>
        <translation>L&apos;échéance de %1 ne couvre pas les intérêts de %2 : le prêt n&apos;est jamais remboursé</translation>
    </message>
    <message>
        <source>The loan is paid off by %1: nothing is left to change</source>
        <translation>Le prêt est soldé au %1 : il ne reste rien à changer</translation>
    </message>
    <message>
        <source>matches the book</source>
        <translation>correspond au carnet</translation>
    </message>
    <message>
        <source>the balance is %1 lower than the book&apos;s</source>
        <translation>le solde est inférieur de %1 à celui du carnet</translation>
    </message>
    <message>
        <source>the balance is %1 higher than the book&apos;s</source>
        <translation>le solde est supérieur de %1 à celui du carnet</translation>
    </message>
    <message>
        <source>the interest is %1 lower than the book&apos;s</source>
        <translation>les intérêts sont inférieurs de %1 à ceux du carnet</translation>
    </message>
    <message>
        <source>the interest is %1 higher than the book&apos;s</source>
        <translation>les intérêts sont supérieurs de %1 à ceux du carnet</translation>
    </message>
    <message>
        <source>%1, within a cent an installment under %2: the lender&apos;s rounding or a typing slip</source>
        <translation>%1, à un centime près par échéance avec %2 : arrondi du prêteur ou faute de frappe</translation>
    </message>
    <message>
        <source>%1; the lender&apos;s figures fit %2, not the book&apos;s %3</source>
        <translation>%1 ; les chiffres du prêteur suivent %2, pas %3 comme le carnet</translation>
    </message>
    <message>
        <source>%1; it matches if the lender applied entry %2 on %3</source>
        <translation>%1 ; cela correspond si le prêteur a affecté l&apos;opération %2 le %3</translation>
    </message>
    <message>
        <source>%1, not explained: a fee or charge the book lacks, or a payment the lender has not applied</source>
        <translation>%1, inexpliqué : des frais absents du carnet, ou un versement que le prêteur n&apos;a pas affecté</translation>
    </message>
    <message>
        <source>%1, not explained: a payment or credit the book lacks</source>
        <translation>%1, inexpliqué : un versement ou un crédit absent du carnet</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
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
  (cases à cocher : canadian, o_canadian, n_canadian ; n_length est en lecture seule)

Une boîte d&apos;erreur que la fenêtre afficherait est écrite sur la sortie d&apos;erreur en une
ligne et l&apos;exécution continue ; une étape que la fenêtre finirait sans bruit finit sans bruit.
Code de sortie : 0 quand l&apos;exécution se termine ; 1 quand --choose nomme une entrée absente
de la liste (l&apos;exécution s&apos;arrête là) ou que le dossier de données ne peut être créé ;
2 pour une ligne de commande erronée (rien ne s&apos;exécute).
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
        <translation>Utilisation : tarvelo [FICHIER]
              tarvelo --data-folder [FICHIER]
              tarvelo [--data-folder] --batch ÉTAPE...
              tarvelo --help | --version

Loan Tarvelo, un calculateur de prêt immobilier. Avec FICHIER, la fenêtre
s&apos;ouvre avec ce fichier de prêt ouvert, comme le fait Fichier &gt; Ouvrir.

Le programme travaille dans le dossier courant : les rapports (tarvelo.html,
refi.html, payrep.html) y sont écrits, et les bannières (kyr1.txt à kyr4.bmp)
et les pages d&apos;aide (terms.html, help.html) y sont cherchées.
--data-folder travaille plutôt dans un dossier propre au programme, créé s&apos;il
manque : ~/.local/share/Tarvelo ($XDG_DATA_HOME/Tarvelo quand il est défini).
Le lanceur du bureau démarre ainsi le programme, pour garder les rapports hors
du dossier personnel. Les pages d&apos;aide absentes de ce dossier viennent des
copies installées.

--batch exécute les étapes dans l&apos;ordre sur une fenêtre jamais affichée, dans
le dossier de travail, où les rapports arrivent comme depuis la fenêtre :
  --new                    Fichier &gt; Nouveau
  --open FICHIER           Fichier &gt; Ouvrir, le dialogue rempli avec FICHIER
  --save FICHIER           Fichier &gt; Enregistrer sous, rempli avec FICHIER
  --set CHAMP=TEXTE        sélectionne le texte du champ et tape TEXTE dessus
                           (un TEXTE vide supprime la sélection)
  --check CHAMP=on|off     clique la case à cocher si son état diffère
  --choose CHAMP=TEXTE     choisit l&apos;entrée TEXTE dans la liste du champ
  --mode schedule|refinance  clique le bouton radio du mode
  --view full|summary      Affichage &gt; Amortissement complet ou Résumé
  --calculate              le bouton Calculer de la barre d&apos;outils
  --calculate-menu         Édition &gt; Calculer l&apos;amortissement
  --print-report PDF       le bouton Imprimer de la barre d&apos;outils, imprimé
                           dans le fichier PDF
  --print-sheet PDF        Fichier &gt; Imprimer, imprimé dans le fichier PDF
  --export-csv FICHIER     Fichier &gt; Exporter l&apos;échéancier en CSV
  --export-chart FICHIER   Fichier &gt; Exporter le graphique : les graphiques
                           En bref en image PNG ou SVG, selon l&apos;extension
                           de FICHIER
  --glance                 affiche les chiffres En bref en lignes nom=valeur
  --get CHAMP              affiche le texte du champ (cases à cocher : on/off)
  --readback CHAMP         affiche le nombre lu dans le texte du champ et
                           &apos;whole&apos;, ou &apos;fallback&apos; quand seuls ses premiers
                           chiffres comptent ; &apos;too-large&apos; pour un nombre trop
                           grand pour être gardé

Le plan daté, initialisé à sa première étape depuis term, rate, canadian,
amount, currBalance et extraMonthly de la feuille de l&apos;échéancier (première
échéance : le premier jour du mois suivant ; mensuel ; arrondi du prêteur) :
  --plan FICHIER           charge un plan (*.loanplan) : prêt et événements
  --plan-save FICHIER      enregistre le plan dans un fichier de plan
  --plan-start YYYY-MM-DD  la date de la première échéance
  --plan-frequency F       monthly, semi-monthly, biweekly, weekly,
                           accelerated-biweekly, accelerated-weekly,
                           biweekly-from-monthly ou weekly-from-monthly
  --plan-rounding R        lender, lender-half-even, lender-down ou exact
  --plan-lump DATE=MONTANT[:shorten|:lower]  un remboursement anticipé
  --plan-rate DATE=TAUX[:keep-payment]       un nouveau taux annuel
  --plan-extra DATE=MONTANT[:FIN]  l&apos;extra de chaque échéance dès DATE (à FIN)
  --plan-payment DATE=MONTANT      une nouvelle échéance
  --plan-summary           affiche les chiffres du plan en lignes nom=valeur
  --plan-csv FICHIER       l&apos;échéancier daté en CSV
  --plan-pdf FICHIER       l&apos;échéancier daté imprimé dans le fichier PDF FICHIER
  Un plan qui ne peut être calculé donne une ligne sur la sortie d&apos;erreur.

Offres côte à côte, 2 à 4 scénarios ; les étapes de plan modifient le
scénario courant :
  --plan-loan CLÉ=VALEUR   le prêt du plan courant : amount, balance, rate,
                           term-months ou canadian=on|off
  --plan-costs CLÉ=VALEUR  les frais du plan courant : points (% du prêt),
                           prepaid (frais financiers), other (frais de
                           clôture), tax et insurance (par an), hoa et mi
                           (par mois), mi-rate (% du prêt par an),
                           home-price, mi-ends=78|80|never|N (après N
                           échéances),
                           closing-date=YYYY-MM-DD (intérêts journaliers
                           jusqu&apos;à la première période),
                           per-diem=actual/365|actual/360|30/360
  --scenario NOM           le premier nomme le plan courant ; chaque suivant
                           commence un nouveau scénario, copie du courant
  --compare-summary        affiche des lignes NOM.clé=valeur par scénario,
                           puis des lignes cheapest_at_Ny=NOM
  --compare-csv FICHIER    la comparaison en CSV
  --compare-pdf FICHIER    la comparaison imprimée dans le fichier PDF FICHIER
  --goal payoff-by=DATE    affiche extra_monthly=, le plus petit extra à
                           chaque échéance qui solde le prêt d&apos;ici DATE
  --goal lump=DATE@CIBLE   affiche lump_sum=, le plus petit remboursement
                           anticipé à DATE qui le solde d&apos;ici CIBLE
  --goal budget=MONTANT    affiche max_amount=, le plus gros prêt dont le
                           coût mensuel réel tient dans MONTANT
  --goal payment=MONTANT   affiche rate=, le taux auquel l&apos;échéance vaut MONTANT
  --goal payment-cap=MONTANT  affiche term_months=, la plus courte durée dont
                           l&apos;échéance est au plus MONTANT
  Une comparaison ou un objectif qui ne peut être calculé donne une ligne sur
  la sortie d&apos;erreur (un objectif sans réponse affiche aussi sa clé =none).

Le carnet de prêt (*.loanbook), un vrai prêt tel qu&apos;il est payé, suit le plan
courant ; la première échéance du plan est la première date due. Montants
simples avec &apos;.&apos; :
  --book FICHIER           charge un carnet de prêt, avec son plan
  --book-save FICHIER      enregistre le carnet de prêt
  --book-terms CLÉ=VALEUR  note-date=DATE, first-due=DATE,
                           accrual=30/360|actual/365|actual/360|actual/actual,
                           grace=JOURS, order=interest,principal,escrow,fees
                           (dans tout ordre), escrow=MONTANT (par échéance),
                           late-fee=MONTANT, cushion=MOIS (la réserve de
                           l&apos;analyse du séquestre, 0 à 2 ; 2)
  --pay DATE=MONTANT[:extra=X][:escrow=Y][:fee=Z]  un versement reçu : MONTANT
                           pour l&apos;échéance, X de capital extra, Y de séquestre,
                           Z de frais
  --recast DATE=SOMME[:fee=F]  un remboursement anticipé, l&apos;échéance recalculée
                           sur la durée restante
  --statement DATE:balance=B[:interest=I][:escrow=E]  un relevé du prêteur
                           (aussi interest-year=, unapplied=, next-due=,
                           next-amount=)
  --reconcile              affiche checkpoint.N.balance_diff=, interest_diff=,
                           best_fit=, keeps= et note= pour chaque relevé
  --now DATE               affiche où en est le prêt à DATE : balance=,
                           accrued=, payoff=, payment=, payments_ahead=,
                           unapplied=, interest_paid=, interest_saved=, ...
  --whatif DATE            les événements du plan datés de DATE ou après,
                           depuis le solde réel à DATE : affiche
                           whatif_payoff_date=, whatif_interest=,
                           whatif_interest_saved= par rapport à la suite
                           actuelle (track_payoff_date=, track_interest=)
  --book-csv FICHIER       le registre avec la ventilation du calcul, en CSV
  --offset DATE=SOLDE      ce que contient un compte de compensation dès DATE :
                           les intérêts journaliers portent sur le solde moins
                           ce montant
Relevés bancaires dans le carnet : chaque versement (argent sortant du compte)
dans la fenêtre d&apos;une date due entre comme versement régulier avec sa source ;
un versement déjà dans le carnet n&apos;entre plus jamais :
  --import FICHIER[:ofx|:camt|:csv]  un relevé OFX/QFX, CAMT.053 ou CSV (selon
                           l&apos;extension s&apos;il n&apos;est pas donné) ; affiche added=,
                           already_imported= et to_place=
  --import-columns date=N,amount=N[,text=N][,reference=N][,date-format=F]
                           [,decimal=C][,separator=C][,skip=N][,match=TEXTE]
                           [,payments=negative|positive]  le profil CSV
                           (colonnes à partir de 1), gardé dans le carnet
  --import-window JOURS    les jours d&apos;écart permis entre un versement et sa
                           date due (10)
Un taux variable sur le plan courant (son taux est le taux initial ; placez
ces étapes après les conditions du prêt) ; chaque étape en fait les
changements de taux du plan :
  --plan-arm CLÉ=VALEUR    margin, index (pour toute la durée), first-change
                           et every (mois), caps=I/P/L (0 : aucun), floor,
                           rounding=nearest|up|down[/PAS] (0.125 par défaut)
  --plan-arm-path DATE=INDICE  l&apos;indice à partir de DATE
  --plan-arm-worst-case    la plus forte hausse que les plafonds permettent à
                           chaque révision
L&apos;analyse globale du compte de séquestre pour l&apos;année dès la première échéance :
  --escrow-bill DATE=MONTANT[:NOM]  une facture de taxe ou d&apos;assurance de
                           cette année
  --escrow-settlement DATE la signature (par défaut la note-date du carnet, ou
                           la veille de la première échéance du plan)
  --escrow-analysis        affiche deposit=, initial_balance=, lowest=,
                           lowest_month=, shortage=, surplus=, new_deposit=

Champs : </translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>no data folder is known for this user</source>
        <translation>aucun dossier de données n&apos;est connu pour cet utilisateur</translation>
    </message>
    <message>
        <source>cannot make the data folder </source>
        <translation>impossible de créer le dossier de données </translation>
    </message>
    <message>
        <source>cannot work in the data folder </source>
        <translation>impossible de travailler dans le dossier de données </translation>
    </message>
</context>
<context>
    <name>GlanceChart</name>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>With extras</source>
        <translation>Avec extras</translation>
    </message>
    <message>
        <source>Without extras</source>
        <translation>Sans extras</translation>
    </message>
    <message>
        <source>Paid each year</source>
        <translation>Payé chaque année</translation>
    </message>
    <message>
        <source>Paid every %1 years</source>
        <translation>Payé tous les %1 ans</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Running cost</source>
        <translation>Coût cumulé</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Seuil de rentabilité</translation>
    </message>
    <message>
        <source>Keep loan</source>
        <translation>Garder le prêt</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Refinancer</translation>
    </message>
    <message>
        <source>%1 in year %2: %3</source>
        <translation>%1, année %2 : %3</translation>
    </message>
    <message>
        <source>%1 in years %2 to %3: %4</source>
        <translation>%1, années %2 à %3 : %4</translation>
    </message>
    <message>
        <source>%1 after %2 years: %3</source>
        <translation>%1 après %2 ans : %3</translation>
    </message>
    <message>
        <source>%1, with extra payments</source>
        <translation>%1, avec versements extra</translation>
    </message>
</context>
<context>
    <name>GlancePanel</name>
    <message>
        <source>At a Glance</source>
        <translation>En bref</translation>
    </message>
    <message>
        <source>At a Glance scroll area</source>
        <translation>En bref, zone de défilement</translation>
    </message>
    <message>
        <source>At a Glance content</source>
        <translation>En bref, contenu</translation>
    </message>
    <message>
        <source>At a Glance title</source>
        <translation>En bref, titre</translation>
    </message>
    <message>
        <source>No schedule</source>
        <translation>Aucun échéancier</translation>
    </message>
    <message>
        <source>With extras</source>
        <translation>Avec extras</translation>
    </message>
    <message>
        <source>With extras heading</source>
        <translation>Titre Avec extras</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Sans</translation>
    </message>
    <message>
        <source>Without extras heading</source>
        <translation>Titre Sans extras</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Versements</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Remboursé en</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1, valeur</translation>
    </message>
    <message>
        <source>%1 without extras value</source>
        <translation>%1 sans extras, valeur</translation>
    </message>
    <message>
        <source>Yearly extra</source>
        <translation>Extra annuel</translation>
    </message>
    <message>
        <source>Yearly extra value</source>
        <translation>Extra annuel, valeur</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intérêts épargnés</translation>
    </message>
    <message>
        <source>Interest saved value</source>
        <translation>Intérêts épargnés, valeur</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Temps gagné</translation>
    </message>
    <message>
        <source>Time saved value</source>
        <translation>Temps gagné, valeur</translation>
    </message>
    <message>
        <source>Original loan total</source>
        <translation>Total prêt actuel</translation>
    </message>
    <message>
        <source>New loan total</source>
        <translation>Total nouveau prêt</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Frais de clôture</translation>
    </message>
    <message>
        <source>Amount put down</source>
        <translation>Apport</translation>
    </message>
    <message>
        <source>Net saving</source>
        <translation>Économie nette</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Économie mensuelle</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Seuil de rentabilité</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Graphique du solde</translation>
    </message>
    <message>
        <source>Paid each year chart</source>
        <translation>Graphique payé par an</translation>
    </message>
    <message>
        <source>Running cost chart</source>
        <translation>Graphique du coût cumulé</translation>
    </message>
    <message>
        <source>not within the term</source>
        <translation>pas dans la durée</translation>
    </message>
    <message>
        <source> more</source>
        <translation> de plus</translation>
    </message>
    <message>
        <source>charts are written as .png or .svg files</source>
        <translation>les graphiques sont écrits en fichiers .png ou .svg</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>l&apos;image n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>No schedule for these inputs</source>
        <translation>Pas de tableau d&apos;amortissement pour ces données</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>Plan…</translation>
    </message>
    <message>
        <source>Plan this loan</source>
        <translation>Planifier ce prêt</translation>
    </message>
    <message>
        <source>Closing costs note</source>
        <translation>Note sur les frais de clôture</translation>
    </message>
    <message>
        <source>Use the original loan&apos;s balance as the new amount</source>
        <translation>Utiliser le solde du prêt actuel comme nouveau montant</translation>
    </message>
    <message>
        <source>Never: the new payment is not lower</source>
        <translation>Jamais : la nouvelle mensualité n&apos;est pas plus basse</translation>
    </message>
    <message>
        <source>Never within the new loan&apos;s term</source>
        <translation>Jamais dans la durée du nouveau prêt</translation>
    </message>
    <message>
        <source>Use %1 as the new amount</source>
        <translation>Utiliser %1 comme nouveau montant</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>The desktop could not open %1</source>
        <translation>Le bureau n&apos;a pas pu ouvrir %1</translation>
    </message>
    <message>
        <source>%1 is not one of the help pages</source>
        <translation>%1 n&apos;est pas une des pages d&apos;aide</translation>
    </message>
    <message>
        <source>File too large (more than %1 bytes)</source>
        <translation>Fichier trop grand (plus de %1 octets)</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>Impossible d&apos;afficher %1 : %2</translation>
    </message>
    <message>
        <source>Loan Tarvelo help</source>
        <translation>aide de Loan Tarvelo</translation>
    </message>
    <message>
        <source>Loan Tarvelo Help</source>
        <translation>Aide de Loan Tarvelo</translation>
    </message>
    <message>
        <source>Links of this kind are not followed: %1</source>
        <translation>Les liens de ce type ne sont pas suivis : %1</translation>
    </message>
    <message>
        <source>The help page %1 is missing</source>
        <translation>La page d&apos;aide %1 est manquante</translation>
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
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>.
Reports are written to </source>
        <translation>.
Les rapports sont écrits dans </translation>
    </message>
    <message>
        <source> instead.</source>
        <translation> à la place.</translation>
    </message>
</context>
<context>
    <name>PlanProblem</name>
    <message>
        <source>Loan amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Solde actuel</translation>
    </message>
    <message>
        <source>Annual interest rate</source>
        <translation>Taux d&apos;intérêt annuel</translation>
    </message>
    <message>
        <source>Term in months</source>
        <translation>Durée en mois</translation>
    </message>
    <message>
        <source>Points in percent</source>
        <translation>Points en pour cent</translation>
    </message>
    <message>
        <source>Prepaid finance charges</source>
        <translation>Frais financiers prépayés</translation>
    </message>
    <message>
        <source>Other closing costs</source>
        <translation>Autres frais de clôture</translation>
    </message>
    <message>
        <source>Property tax a year</source>
        <translation>Taxe foncière par an</translation>
    </message>
    <message>
        <source>Home insurance a year</source>
        <translation>Assurance habitation par an</translation>
    </message>
    <message>
        <source>HOA dues a month</source>
        <translation>Charges de copropriété par mois</translation>
    </message>
    <message>
        <source>Mortgage insurance a month</source>
        <translation>Assurance prêt par mois</translation>
    </message>
    <message>
        <source>Mortgage insurance yearly rate in percent</source>
        <translation>Taux annuel de l&apos;assurance prêt en pour cent</translation>
    </message>
    <message>
        <source>Home price</source>
        <translation>Prix du bien</translation>
    </message>
    <message>
        <source>Closing date</source>
        <translation>Date de clôture</translation>
    </message>
    <message>
        <source>Per-diem interest days</source>
        <translation>Décompte des intérêts journaliers</translation>
    </message>
    <message>
        <source>Mortgage insurance payments</source>
        <translation>Échéances d&apos;assurance prêt</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Years the loan is kept</source>
        <translation>Années où le prêt est gardé</translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Balance with and without the plan</source>
        <translation>Solde avec et sans le plan</translation>
    </message>
    <message>
        <source>With the plan</source>
        <translation>Avec le plan</translation>
    </message>
    <message>
        <source>Without it</source>
        <translation>Sans le plan</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>Semi-monthly</source>
        <translation>Bimensuelle</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>Toutes les deux semaines accélérée</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Hebdomadaire accélérée</translation>
    </message>
    <message>
        <source>Biweekly from monthly (× 12 / 26)</source>
        <translation>Toutes les deux semaines, d&apos;après la mensualité (× 12 / 26)</translation>
    </message>
    <message>
        <source>Weekly from monthly (× 12 / 52)</source>
        <translation>Hebdomadaire, d&apos;après la mensualité (× 12 / 52)</translation>
    </message>
    <message>
        <source>As lenders do (to the cent, half away from zero)</source>
        <translation>Comme les prêteurs (au centime, demi loin de zéro)</translation>
    </message>
    <message>
        <source>As lenders do (to the cent, half to even)</source>
        <translation>Comme les prêteurs (au centime, demi vers le pair)</translation>
    </message>
    <message>
        <source>As lenders do (to the cent, down)</source>
        <translation>Comme les prêteurs (au centime, vers le bas)</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Actual days / 365</source>
        <translation>Jours réels / 365</translation>
    </message>
    <message>
        <source>Actual days / 360</source>
        <translation>Jours réels / 360</translation>
    </message>
    <message>
        <source>30-day months / 360</source>
        <translation>Mois de 30 jours / 360</translation>
    </message>
    <message>
        <source>At 78 % on the schedule in effect</source>
        <translation>À 78 % selon l&apos;échéancier en vigueur</translation>
    </message>
    <message>
        <source>At 80 % on request</source>
        <translation>À 80 % sur demande</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>After a number of payments</source>
        <translation>Après un nombre d&apos;échéances</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>All files (*.*) (*)</source>
        <translation>Tous les fichiers (*.*) (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Schedule as CSV</source>
        <translation>Exporter l&apos;échéancier en CSV</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exporter le graphique</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>Loan plans (*.loanplan)</source>
        <translation>Plans de prêt (*.loanplan)</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Enregistrer le plan</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Ouvrir un plan</translation>
    </message>
    <message>
        <source>The loan inputs of %1 have changed.
Do you want to save them?</source>
        <translation>Les données de prêt de %1 ont changé.
Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>Save the changed loan inputs?</source>
        <translation>Enregistrer les données de prêt modifiées ?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Sau&amp;ver</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Loan books (*.loanbook)</source>
        <translation>Carnets de prêt (*.loanbook)</translation>
    </message>
    <message>
        <source>Save Loan Book</source>
        <translation>Enregistrer le carnet de prêt</translation>
    </message>
    <message>
        <source>Open Loan Book</source>
        <translation>Ouvrir un carnet de prêt</translation>
    </message>
    <message>
        <source>Import Payments</source>
        <translation>Importer des versements</translation>
    </message>
    <message>
        <source>Bank statements (*.ofx *.qfx *.xml *.csv *.OFX *.QFX *.XML *.CSV)</source>
        <translation>Relevés bancaires (*.ofx *.qfx *.xml *.csv *.OFX *.QFX *.XML *.CSV)</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Could not put back the earlier %1: %2. It is kept as %3.</source>
        <translation>Impossible de remettre l&apos;ancien %1 : %2. Il est gardé sous %3.</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Impression de la page %1 sur %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printable report</source>
        <translation>Rapport imprimable</translation>
    </message>
</context>
<context>
    <name>ReadBackCue</name>
    <message>
        <source>Too large a number to hold — calculations with it stop; type a smaller number</source>
        <translation>Nombre trop grand — les calculs s&apos;arrêtent ; tapez un nombre plus petit</translation>
    </message>
    <message>
        <source>Read as %1 — type a whole number: digits only, no thousands separators, no % or $</source>
        <translation>Lu comme %1 — tapez un nombre entier : chiffres seulement, sans séparateur de milliers, ni % ni $</translation>
    </message>
    <message>
        <source>Read as %1 — type digits with one &apos;%2&apos;, no thousands separators, no % or $</source>
        <translation>Lu comme %1 — tapez des chiffres avec un seul &apos;%2&apos;, sans séparateur de milliers, ni % ni $</translation>
    </message>
    <message>
        <source>Not read whole: </source>
        <translation>Pas lu en entier : </translation>
    </message>
</context>
<context>
    <name>ReportArea</name>
    <message>
        <source>Report area</source>
        <translation>Zone du rapport</translation>
    </message>
    <message>
        <source>Report and </source>
        <translation>Rapport et </translation>
    </message>
    <message>
        <source> tabs</source>
        <translation>, onglets</translation>
    </message>
    <message>
        <source> tab bar</source>
        <translation>, barre d&apos;onglets</translation>
    </message>
    <message>
        <source> divider</source>
        <translation>, séparateur</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Onglet suivant</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Onglet précédent</translation>
    </message>
</context>
<context>
    <name>StalePageBar</name>
    <message>
        <source>Page out of date</source>
        <translation>Page périmée</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Page out of date message</source>
        <translation>Message page périmée</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Calculate the page again</source>
        <translation>Recalculer la page</translation>
    </message>
    <message>
        <source>The inputs have changed since this page was calculated, so it no longer matches them.</source>
        <translation>Les données ont changé depuis le calcul de cette page : elle ne leur correspond plus.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Enter the term of the loan in years</source>
        <translation>Saisir la durée du prêt en années</translation>
    </message>
    <message>
        <source>Enter the mortgage amount</source>
        <translation>Saisir le montant du prêt</translation>
    </message>
    <message>
        <source>The calculated monthly loan payment</source>
        <translation>La mensualité calculée</translation>
    </message>
    <message>
        <source>Enter the PMI Payment</source>
        <translation>Saisir l&apos;assurance PMI</translation>
    </message>
    <message>
        <source>Original Loan Information</source>
        <translation>Prêt actuel</translation>
    </message>
    <message>
        <source>New Loan Information</source>
        <translation>Nouveau prêt</translation>
    </message>
    <message>
        <source>Te&amp;rm of Loan</source>
        <translation>D&amp;urée</translation>
    </message>
    <message>
        <source>Original term of loan</source>
        <translation>Durée du prêt actuel</translation>
    </message>
    <message>
        <source>Original loan: term in years</source>
        <translation>Prêt actuel : durée en années</translation>
    </message>
    <message>
        <source>&amp;Interest Rate</source>
        <translation>&amp;Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Original interest rate</source>
        <translation>Taux du prêt actuel</translation>
    </message>
    <message>
        <source>Original loan: interest rate</source>
        <translation>Prêt actuel : taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation>Canadien</translation>
    </message>
    <message>
        <source>Original Canadian rate</source>
        <translation>Taux canadien, prêt actuel</translation>
    </message>
    <message>
        <source>Original loan: the rate is compounded twice a year</source>
        <translation>Prêt actuel : taux composé deux fois par an</translation>
    </message>
    <message>
        <source>Loan Amo&amp;unt</source>
        <translation>M&amp;ontant du prêt</translation>
    </message>
    <message>
        <source>Original loan amount</source>
        <translation>Montant du prêt actuel</translation>
    </message>
    <message>
        <source>Original loan: loan amount</source>
        <translation>Prêt actuel : montant</translation>
    </message>
    <message>
        <source>&amp;Payment</source>
        <translation>&amp;Mensualité</translation>
    </message>
    <message>
        <source>Original monthly payment</source>
        <translation>Mensualité du prêt actuel</translation>
    </message>
    <message>
        <source>Original loan: monthly payment</source>
        <translation>Prêt actuel : mensualité</translation>
    </message>
    <message>
        <source>P&amp;MI Payment</source>
        <translation>Assuran&amp;ce PMI</translation>
    </message>
    <message>
        <source>Original PMI payment</source>
        <translation>Assurance PMI du prêt actuel</translation>
    </message>
    <message>
        <source>Original loan: mortgage insurance payment</source>
        <translation>Prêt actuel : assurance de prêt</translation>
    </message>
    <message>
        <source>Payments Ma&amp;de</source>
        <translation>&amp;Versements faits</translation>
    </message>
    <message>
        <source>Enter the number of payments made to date</source>
        <translation>Saisir le nombre de versements faits à ce jour</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Versements faits</translation>
    </message>
    <message>
        <source>Original loan: payments made to date</source>
        <translation>Prêt actuel : versements faits à ce jour</translation>
    </message>
    <message>
        <source>Term &amp;of Loan</source>
        <translation>Duré&amp;e</translation>
    </message>
    <message>
        <source>New term of loan</source>
        <translation>Durée du nouveau prêt</translation>
    </message>
    <message>
        <source>New loan: term in years</source>
        <translation>Nouveau prêt : durée en années</translation>
    </message>
    <message>
        <source>Intere&amp;st Rate</source>
        <translation>Tau&amp;x d&apos;intérêt</translation>
    </message>
    <message>
        <source>New interest rate</source>
        <translation>Taux du nouveau prêt</translation>
    </message>
    <message>
        <source>New loan: interest rate</source>
        <translation>Nouveau prêt : taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>New Canadian rate</source>
        <translation>Taux canadien, nouveau prêt</translation>
    </message>
    <message>
        <source>New loan: the rate is compounded twice a year</source>
        <translation>Nouveau prêt : taux composé deux fois par an</translation>
    </message>
    <message>
        <source>&amp;Loan Amount</source>
        <translation>Capital &amp;prêté</translation>
    </message>
    <message>
        <source>New loan amount</source>
        <translation>Montant du nouveau prêt</translation>
    </message>
    <message>
        <source>New loan: loan amount</source>
        <translation>Nouveau prêt : montant</translation>
    </message>
    <message>
        <source>Pa&amp;yment</source>
        <translation>Me&amp;nsualité</translation>
    </message>
    <message>
        <source>New monthly payment</source>
        <translation>Mensualité du nouveau prêt</translation>
    </message>
    <message>
        <source>New loan: monthly payment</source>
        <translation>Nouveau prêt : mensualité</translation>
    </message>
    <message>
        <source>PMI Payme&amp;nt</source>
        <translation>A&amp;ssurance PMI</translation>
    </message>
    <message>
        <source>New PMI payment</source>
        <translation>Assurance PMI du nouveau prêt</translation>
    </message>
    <message>
        <source>New loan: mortgage insurance payment</source>
        <translation>Nouveau prêt : assurance de prêt</translation>
    </message>
    <message>
        <source>Do&amp;wn Payment</source>
        <translation>Apport initia&amp;l</translation>
    </message>
    <message>
        <source>Enter the Amount used as a  Down Payment</source>
        <translation>Saisir le montant de l&apos;apport personnel</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Apport personnel</translation>
    </message>
    <message>
        <source>New loan: down payment</source>
        <translation>Nouveau prêt : apport personnel</translation>
    </message>
    <message>
        <source>&amp;Closing Cost</source>
        <translation>Fra&amp;is de clôture</translation>
    </message>
    <message>
        <source>Enter the Closing Cost of the Loan</source>
        <translation>Saisir les frais de clôture du prêt</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Frais de clôture</translation>
    </message>
    <message>
        <source>New loan: closing costs</source>
        <translation>Nouveau prêt : frais de clôture</translation>
    </message>
    <message>
        <source>Length of Loan</source>
        <translation>Durée gardée</translation>
    </message>
    <message>
        <source>Select the length you plan on having the mortgage (Years).  Used to calculate how much saved for short term loans.</source>
        <translation>Choisissez combien d&apos;années vous comptez garder le prêt. Sert à calculer l&apos;économie pour les prêts gardés peu de temps.</translation>
    </message>
    <message>
        <source>Length of new loan</source>
        <translation>Durée gardée du nouveau prêt</translation>
    </message>
    <message>
        <source>New loan: years the loan is kept, equal to its term</source>
        <translation>Nouveau prêt : années où le prêt est gardé, égales à sa durée</translation>
    </message>
    <message>
        <source>Term of loan</source>
        <translation>Durée du prêt</translation>
    </message>
    <message>
        <source>Loan: term in years</source>
        <translation>Prêt : durée en années</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Loan: yearly interest rate in percent</source>
        <translation>Prêt : taux annuel en pour cent</translation>
    </message>
    <message>
        <source>Canadian rate</source>
        <translation>Taux canadien</translation>
    </message>
    <message>
        <source>Loan: the rate is compounded twice a year</source>
        <translation>Prêt : taux composé deux fois par an</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Loan: amount borrowed</source>
        <translation>Prêt : montant emprunté</translation>
    </message>
    <message>
        <source>Current &amp;Balance</source>
        <translation>&amp;Solde actuel</translation>
    </message>
    <message>
        <source>Enter the current balance of the loan</source>
        <translation>Saisir le solde actuel du prêt</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Solde actuel</translation>
    </message>
    <message>
        <source>Loan: balance still owed</source>
        <translation>Prêt : solde encore dû</translation>
    </message>
    <message>
        <source>A&amp;dditional Payment</source>
        <translation>&amp;Versement extra</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>M&amp;ensuel</translation>
    </message>
    <message>
        <source>Enter the extra monthly payment</source>
        <translation>Saisir le versement extra mensuel</translation>
    </message>
    <message>
        <source>Additional monthly payment</source>
        <translation>Versement extra mensuel</translation>
    </message>
    <message>
        <source>Loan: extra payment every month</source>
        <translation>Prêt : versement extra chaque mois</translation>
    </message>
    <message>
        <source>A&amp;nnually</source>
        <translation>A&amp;nnuel</translation>
    </message>
    <message>
        <source>Enter the extra annual payment</source>
        <translation>Saisir le versement extra annuel</translation>
    </message>
    <message>
        <source>Additional annual payment</source>
        <translation>Versement extra annuel</translation>
    </message>
    <message>
        <source>Loan: extra payment once a year</source>
        <translation>Prêt : versement extra une fois par an</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Loan: calculated monthly payment</source>
        <translation>Prêt : mensualité calculée</translation>
    </message>
</context>
<context>
    <name>tarvelo::BookWindow</name>
    <message>
        <source>Loan Book</source>
        <translation>Carnet de prêt</translation>
    </message>
    <message>
        <source>Interest accrual</source>
        <translation>Décompte des intérêts</translation>
    </message>
    <message>
        <source>Grace days</source>
        <translation>Jours de grâce</translation>
    </message>
    <message>
        <source>Note date</source>
        <translation>Date du contrat</translation>
    </message>
    <message>
        <source>&amp;Accrual:</source>
        <translation>&amp;Décompte :</translation>
    </message>
    <message>
        <source>&amp;Grace days:</source>
        <translation>Jours de &amp;grâce :</translation>
    </message>
    <message>
        <source>N&amp;ote date:</source>
        <translation>Date du con&amp;trat :</translation>
    </message>
    <message>
        <source>Loan book pages</source>
        <translation>Pages du carnet de prêt</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Escrow</source>
        <translation>Séquestre</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Unapplied</source>
        <translation>Non affecté</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Versements</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Date du versement</translation>
    </message>
    <message>
        <source>Payment kind</source>
        <translation>Type de versement</translation>
    </message>
    <message>
        <source>Regular payment</source>
        <translation>Versement régulier</translation>
    </message>
    <message>
        <source>Extra principal</source>
        <translation>Capital extra</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation>Remboursement anticipé</translation>
    </message>
    <message>
        <source>Recast</source>
        <translation>Réaménagement</translation>
    </message>
    <message>
        <source>Rate notice (%)</source>
        <translation>Avis de taux (%)</translation>
    </message>
    <message>
        <source>Payment amount</source>
        <translation>Montant du versement</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Add payment</source>
        <translation>Ajouter un versement</translation>
    </message>
    <message>
        <source>&amp;Correct</source>
        <translation>&amp;Corriger</translation>
    </message>
    <message>
        <source>Correct payment</source>
        <translation>Corriger le versement</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Remove payment</source>
        <translation>Supprimer le versement</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Re&amp;gister</source>
        <translation>&amp;Registre</translation>
    </message>
    <message>
        <source>Balance difference</source>
        <translation>Écart de solde</translation>
    </message>
    <message>
        <source>Interest difference</source>
        <translation>Écart d&apos;intérêts</translation>
    </message>
    <message>
        <source>Best fit</source>
        <translation>Meilleur ajustement</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Relevés</translation>
    </message>
    <message>
        <source>Statement date</source>
        <translation>Date du relevé</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>Solde du relevé</translation>
    </message>
    <message>
        <source>Statement interest since the last</source>
        <translation>Intérêts du relevé depuis le précédent</translation>
    </message>
    <message>
        <source>Interest (optional)</source>
        <translation>Intérêts (facultatif)</translation>
    </message>
    <message>
        <source>Add &amp;Statement</source>
        <translation>Ajouter un re&amp;levé</translation>
    </message>
    <message>
        <source>Add statement</source>
        <translation>Ajouter un relevé</translation>
    </message>
    <message>
        <source>S&amp;tatements</source>
        <translation>Rele&amp;vés</translation>
    </message>
    <message>
        <source>Date to show the loan on</source>
        <translation>Date à laquelle afficher le prêt</translation>
    </message>
    <message>
        <source>O&amp;n:</source>
        <translation>Situation a&amp;u :</translation>
    </message>
    <message>
        <source>Where the loan stands</source>
        <translation>Situation du prêt</translation>
    </message>
    <message>
        <source>Balance: the book and its plan</source>
        <translation>Solde : le carnet et son plan</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Graphique du solde</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Carnet</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>&amp;Maintenant</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open loan book</source>
        <translation>Ouvrir un carnet de prêt</translation>
    </message>
    <message>
        <source>Sa&amp;ve…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>Save loan book</source>
        <translation>Enregistrer le carnet de prêt</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Not changed: %1</source>
        <translation>Non modifié : %1</translation>
    </message>
    <message>
        <source>Not added: the rate is not a number from 0 to 100</source>
        <translation>Non ajouté : le taux n&apos;est pas un nombre de 0 à 100</translation>
    </message>
    <message>
        <source>Not added: the amount is not an amount of money above nothing</source>
        <translation>Non ajouté : le montant n&apos;est pas une somme d&apos;argent supérieure à zéro</translation>
    </message>
    <message>
        <source>Choose the payment to correct in the register first</source>
        <translation>Choisissez d&apos;abord le versement à corriger dans le registre</translation>
    </message>
    <message>
        <source>Choose the payment to remove in the register first</source>
        <translation>Choisissez d&apos;abord le versement à supprimer dans le registre</translation>
    </message>
    <message>
        <source>Not added: the statement&apos;s balance is not an amount of money</source>
        <translation>Non ajouté : le solde du relevé n&apos;est pas une somme d&apos;argent</translation>
    </message>
    <message>
        <source>Not added: the statement&apos;s interest is not an amount of money</source>
        <translation>Non ajouté : les intérêts du relevé ne sont pas une somme d&apos;argent</translation>
    </message>
    <message>
        <source>none</source>
        <translation>néant</translation>
    </message>
    <message>
        <source>Payments ahead: %1</source>
        <translation>Versements d&apos;avance : %1</translation>
    </message>
    <message>
        <source>Payments behind: %1</source>
        <translation>Versements en retard : %1</translation>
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
        <translation>Solde : %1
Intérêts courus : %2
Montant pour solder le prêt à cette date : %3
Échéance due à chaque période : %4
%5
Fonds non affectés : %6
Intérêts payés : %7
Intérêts épargnés par rapport au plan : %8</translation>
    </message>
    <message>
        <source>Open Loan Book</source>
        <translation>Ouvrir un carnet de prêt</translation>
    </message>
    <message>
        <source>The loan book %1 was not opened: %2</source>
        <translation>Le carnet de prêt %1 n&apos;a pas été ouvert : %2</translation>
    </message>
    <message>
        <source>Save Loan Book</source>
        <translation>Enregistrer le carnet de prêt</translation>
    </message>
    <message>
        <source>The loan book was not saved to %1: %2</source>
        <translation>Le carnet de prêt n&apos;a pas été enregistré dans %1 : %2</translation>
    </message>
    <message>
        <source>Order a payment is applied in</source>
        <translation>Ordre d&apos;affectation d&apos;un versement</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>intérêts</translation>
    </message>
    <message>
        <source>principal</source>
        <translation>capital</translation>
    </message>
    <message>
        <source>escrow</source>
        <translation>séquestre</translation>
    </message>
    <message>
        <source>fees</source>
        <translation>frais</translation>
    </message>
    <message>
        <source>Pa&amp;yment order:</source>
        <translation>Ordre d&apos;affectatio&amp;n :</translation>
    </message>
    <message>
        <source>Stated interest</source>
        <translation>Intérêts indiqués</translation>
    </message>
    <message>
        <source>Stated principal</source>
        <translation>Capital indiqué</translation>
    </message>
    <message>
        <source>Stated escrow</source>
        <translation>Séquestre indiqué</translation>
    </message>
    <message>
        <source>Stated fees</source>
        <translation>Frais indiqués</translation>
    </message>
    <message>
        <source>Lender&apos;s s&amp;plit:</source>
        <translation>Ventilation du &amp;prêteur :</translation>
    </message>
    <message>
        <source>Corr&amp;ect Statement</source>
        <translation>Corr&amp;iger le relevé</translation>
    </message>
    <message>
        <source>Correct statement</source>
        <translation>Corriger le relevé</translation>
    </message>
    <message>
        <source>Re&amp;move Statement</source>
        <translation>Suppri&amp;mer le relevé</translation>
    </message>
    <message>
        <source>Remove statement</source>
        <translation>Supprimer le relevé</translation>
    </message>
    <message>
        <source>What-if change</source>
        <translation>Changement simulé</translation>
    </message>
    <message>
        <source>Extra each period</source>
        <translation>Extra à chaque période</translation>
    </message>
    <message>
        <source>New rate (%)</source>
        <translation>Nouveau taux (%)</translation>
    </message>
    <message>
        <source>New payment</source>
        <translation>Nouvelle échéance</translation>
    </message>
    <message>
        <source>What-if amount</source>
        <translation>Montant simulé</translation>
    </message>
    <message>
        <source>Amount or rate</source>
        <translation>Montant ou taux</translation>
    </message>
    <message>
        <source>&amp;What if from this date:</source>
        <translation>&amp;Simuler à partir de cette date :</translation>
    </message>
    <message>
        <source>What the change would do</source>
        <translation>Effet du changement</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Depuis</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Taux (%)</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Rate steps</source>
        <translation>Paliers de taux</translation>
    </message>
    <message>
        <source>Rate ste&amp;ps</source>
        <translation>&amp;Paliers de taux</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>&amp;Import Payments…</source>
        <translation>&amp;Importer des versements…</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Not added: the lender&apos;s %1 is not an amount of money</source>
        <translation>Non ajouté : le montant « %1 » du prêteur n&apos;est pas une somme d&apos;argent</translation>
    </message>
    <message>
        <source>Choose the statement to correct first</source>
        <translation>Choisissez d&apos;abord le relevé à corriger</translation>
    </message>
    <message>
        <source>Choose the statement to remove first</source>
        <translation>Choisissez d&apos;abord le relevé à supprimer</translation>
    </message>
    <message>
        <source>The rate is not a number from 0 to 100</source>
        <translation>Le taux n&apos;est pas un nombre de 0 à 100</translation>
    </message>
    <message>
        <source>The amount is not an amount of money</source>
        <translation>Le montant n&apos;est pas une somme d&apos;argent</translation>
    </message>
    <message>
        <source>Paid off on %1 (paying on as now: %2)
Interest from this date: %3 (paying on as now: %4)
Interest saved: %5</source>
        <translation>Soldé le %1 (en continuant ainsi : %2)
Intérêts à partir de cette date : %3 (en continuant ainsi : %4)
Intérêts épargnés : %5</translation>
    </message>
    <message>
        <source>Import Payments</source>
        <translation>Importer des versements</translation>
    </message>
    <message>
        <source>The statement %1 was not imported: %2</source>
        <translation>Le relevé %1 n&apos;a pas été importé : %2</translation>
    </message>
</context>
<context>
    <name>tarvelo::CompareFigures</name>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>True monthly cost</source>
        <translation>Coût mensuel réel</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Coût du crédit</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Montant financé</translation>
    </message>
    <message>
        <source>Total of payments</source>
        <translation>Total des échéances</translation>
    </message>
    <message>
        <source>Total interest percentage</source>
        <translation>Pourcentage total des intérêts</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Fin du prêt</translation>
    </message>
    <message>
        <source>Mortgage insurance last paid</source>
        <translation>Dernière échéance d&apos;assurance prêt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>néant</translation>
    </message>
    <message>
        <source>Cost if kept %n year(s)</source>
        <translation>Coût si gardé %n an(s)</translation>
    </message>
    <message>
        <source>Points pay back after</source>
        <translation>Points amortis après</translation>
    </message>
    <message>
        <source>Interest due at closing</source>
        <translation>Intérêts dus à la clôture</translation>
    </message>
    <message>
        <source>no closing date</source>
        <translation>pas de date de clôture</translation>
    </message>
    <message>
        <source>Days of interest due at closing</source>
        <translation>Jours d&apos;intérêts dus à la clôture</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvelo::CompareSheet</name>
    <message>
        <source>mortgage insurance %1 a month</source>
        <translation>assurance prêt %1 par mois</translation>
    </message>
    <message>
        <source>no mortgage insurance</source>
        <translation>pas d&apos;assurance prêt</translation>
    </message>
    <message>
        <source>Points %1%, prepaid %2, other closing costs %3</source>
        <translation>Points %1 %, frais financiers prépayés %2, autres frais de clôture %3</translation>
    </message>
    <message>
        <source>Tax %1 and home insurance %2 a year, dues %3 a month, %4</source>
        <translation>Taxe %1 et assurance habitation %2 par an, charges %3 par mois, %4</translation>
    </message>
    <message>
        <source>Balance owed</source>
        <translation>Solde dû</translation>
    </message>
    <message>
        <source>Comparing offers: %1</source>
        <translation>Comparaison des offres : %1</translation>
    </message>
    <message>
        <source>* the cheapest if the loan is kept that many years</source>
        <translation>* le moins cher si le prêt est gardé ce nombre d&apos;années</translation>
    </message>
</context>
<context>
    <name>tarvelo::ComparisonModel</name>
    <message>
        <source>%1 (cheapest)</source>
        <translation>%1 (moins cher)</translation>
    </message>
</context>
<context>
    <name>tarvelo::ComparisonView</name>
    <message>
        <source>Comparison of the scenarios</source>
        <translation>Comparaison des scénarios</translation>
    </message>
    <message>
        <source>Years the loan is kept</source>
        <translation>Années où le prêt est gardé</translation>
    </message>
    <message>
        <source>Also the cost if &amp;kept for</source>
        <translation>Aussi le coût si &amp;gardé</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Balance of each scenario</source>
        <translation>Solde de chaque scénario</translation>
    </message>
    <message>
        <source>Cumulative cost</source>
        <translation>Coût cumulé</translation>
    </message>
    <message>
        <source>Cumulative cost of each scenario</source>
        <translation>Coût cumulé de chaque scénario</translation>
    </message>
    <message>
        <source>Crossover</source>
        <translation>Croisement</translation>
    </message>
</context>
<context>
    <name>tarvelo::CostPage</name>
    <message>
        <source>&amp;Points (% of the loan):</source>
        <translation>&amp;Points (% du prêt) :</translation>
    </message>
    <message>
        <source>Prepaid finance char&amp;ges:</source>
        <translation>Frais fi&amp;nanciers prépayés :</translation>
    </message>
    <message>
        <source>&amp;Other closing costs:</source>
        <translation>Autres fra&amp;is de clôture :</translation>
    </message>
    <message>
        <source>Property &amp;tax a year:</source>
        <translation>&amp;Taxe foncière par an :</translation>
    </message>
    <message>
        <source>Home i&amp;nsurance a year:</source>
        <translation>Assurance &amp;habitation par an :</translation>
    </message>
    <message>
        <source>&amp;HOA dues a month:</source>
        <translation>C&amp;opropriété par mois :</translation>
    </message>
    <message>
        <source>&amp;Mortgage insurance a month:</source>
        <translation>Assurance p&amp;rêt par mois :</translation>
    </message>
    <message>
        <source>or its yearly r&amp;ate (%):</source>
        <translation>ou son ta&amp;ux annuel (%) :</translation>
    </message>
    <message>
        <source>Home p&amp;rice (optional):</source>
        <translation>Pri&amp;x du bien (facultatif) :</translation>
    </message>
    <message>
        <source>Mortgage insurance ends</source>
        <translation>Fin de l&apos;assurance prêt</translation>
    </message>
    <message>
        <source>&amp;When insurance ends:</source>
        <translation>Fin de l&apos;&amp;assurance :</translation>
    </message>
    <message>
        <source>Insurance ends</source>
        <translation>Fin assurance</translation>
    </message>
    <message>
        <source>A date, or nothing</source>
        <translation>Une date, ou rien</translation>
    </message>
    <message>
        <source>C&amp;losing date:</source>
        <translation>Date de c&amp;lôture :</translation>
    </message>
    <message>
        <source>Per-diem interest counts</source>
        <translation>Décompte des intérêts journaliers</translation>
    </message>
    <message>
        <source>Per-&amp;diem interest:</source>
        <translation>Intérêts &amp;journaliers :</translation>
    </message>
    <message>
        <source>Per-diem interest</source>
        <translation>Intérêts journaliers</translation>
    </message>
</context>
<context>
    <name>tarvelo::DateField</name>
    <message>
        <source>Calendar (F4)</source>
        <translation>Calendrier (F4)</translation>
    </message>
    <message>
        <source>Type a date, as %1 or %2.</source>
        <translation>Tapez une date, sous la forme %1 ou %2.</translation>
    </message>
    <message>
        <source>“%1” is not a whole date: type it as %2 or %3.</source>
        <translation>« %1 » n&apos;est pas une date complète : tapez-la sous la forme %2 ou %3.</translation>
    </message>
    <message>
        <source>%1 is used until then.</source>
        <translation>%1 s&apos;applique jusque-là.</translation>
    </message>
    <message>
        <source>Calendar for %1</source>
        <translation>Calendrier pour %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::EventTableModel</name>
    <message>
        <source>Lump sum</source>
        <translation>Remboursement anticipé</translation>
    </message>
    <message>
        <source>Rate change</source>
        <translation>Changement de taux</translation>
    </message>
    <message>
        <source>Extra per payment</source>
        <translation>Extra par échéance</translation>
    </message>
    <message>
        <source>Payment change</source>
        <translation>Changement d&apos;échéance</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Amount or rate</source>
        <translation>Montant ou taux</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Not in the schedule: it comes before the first payment</source>
        <translation>Hors de l&apos;échéancier : il précède la première échéance</translation>
    </message>
</context>
<context>
    <name>tarvelo::GoalBox</name>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Goal to solve for</source>
        <translation>Objectif à résoudre</translation>
    </message>
    <message>
        <source>Extra each payment to be debt-free by a date</source>
        <translation>Extra par échéance pour solder le prêt à une date</translation>
    </message>
    <message>
        <source>Lump sum on a date to be debt-free by a date</source>
        <translation>Remboursement anticipé à une date pour solder le prêt à une autre</translation>
    </message>
    <message>
        <source>Largest loan for a monthly budget</source>
        <translation>Prêt maximal pour un budget mensuel</translation>
    </message>
    <message>
        <source>Rate for a payment</source>
        <translation>Taux pour une échéance</translation>
    </message>
    <message>
        <source>Shortest term under a payment cap</source>
        <translation>Durée minimale sous un plafond d&apos;échéance</translation>
    </message>
    <message>
        <source>Debt-free by</source>
        <translation>Soldé d&apos;ici le</translation>
    </message>
    <message>
        <source>Lump sum paid on</source>
        <translation>Remboursement anticipé le</translation>
    </message>
    <message>
        <source>Goal amount</source>
        <translation>Montant de l&apos;objectif</translation>
    </message>
    <message>
        <source>Solve the goal</source>
        <translation>Résoudre l&apos;objectif</translation>
    </message>
    <message>
        <source>Apply the answer</source>
        <translation>Appliquer la réponse</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Pas encore de réponse</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Objectif :</translation>
    </message>
    <message>
        <source>Debt-free &amp;by:</source>
        <translation>&amp;Soldé d&apos;ici le :</translation>
    </message>
    <message>
        <source>Lump sum &amp;on:</source>
        <translation>Rembourse&amp;ment le :</translation>
    </message>
    <message>
        <source>Monthly &amp;budget:</source>
        <translation>&amp;Budget mensuel :</translation>
    </message>
    <message>
        <source>Target &amp;payment:</source>
        <translation>Échéance &amp;visée :</translation>
    </message>
    <message>
        <source>Type the amount as a number above 0.</source>
        <translation>Tapez le montant en nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>Solving…</source>
        <translation>Résolution…</translation>
    </message>
    <message>
        <source>Pay %1 more with every payment.</source>
        <translation>Payez %1 de plus à chaque échéance.</translation>
    </message>
    <message>
        <source>Pay a lump sum of %1 on %2.</source>
        <translation>Faites un remboursement anticipé de %1 le %2.</translation>
    </message>
    <message>
        <source>The largest loan that fits the budget is %1.</source>
        <translation>Le prêt maximal qui tient dans le budget est de %1.</translation>
    </message>
    <message>
        <source>At %1 % the payment meets the target.</source>
        <translation>À %1 % l&apos;échéance atteint la cible.</translation>
    </message>
    <message numerus="yes">
        <source>A term of %n month(s) keeps the payment under the cap.</source>
        <translation>
            <numerusform>Une durée de %n mois garde l&apos;échéance sous le plafond.</numerusform>
            <numerusform>Une durée de %n mois garde l&apos;échéance sous le plafond.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Cancel the solve</source>
        <translation>Annuler la résolution</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Résoudre</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Payment ca&amp;p:</source>
        <translation>P&amp;lafond d&apos;échéance :</translation>
    </message>
    <message>
        <source>Type the date whole first.</source>
        <translation>Tapez d&apos;abord la date en entier.</translation>
    </message>
</context>
<context>
    <name>tarvelo::ImportDialog</name>
    <message>
        <source>none</source>
        <translation>néant</translation>
    </message>
    <message>
        <source>Import Payments – %1</source>
        <translation>Importer des versements – %1</translation>
    </message>
    <message>
        <source>Statement format</source>
        <translation>Format du relevé</translation>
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
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>Days a payment may lie from its due date</source>
        <translation>Jours d&apos;écart permis entre un versement et sa date due</translation>
    </message>
    <message>
        <source>&amp;Days from the due date:</source>
        <translation>&amp;Jours d&apos;écart avec la date due :</translation>
    </message>
    <message>
        <source>Date column</source>
        <translation>Colonne de la date</translation>
    </message>
    <message>
        <source>Amount column</source>
        <translation>Colonne du montant</translation>
    </message>
    <message>
        <source>Text column</source>
        <translation>Colonne du texte</translation>
    </message>
    <message>
        <source>Reference column</source>
        <translation>Colonne de la référence</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Da&amp;te:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Montant :</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xte :</translation>
    </message>
    <message>
        <source>&amp;Reference:</source>
        <translation>&amp;Référence :</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Field separator</source>
        <translation>Séparateur de champs</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Heading lines</source>
        <translation>Lignes d&apos;en-tête</translation>
    </message>
    <message>
        <source>Written as:</source>
        <translation>Écrit ainsi :</translation>
    </message>
    <message>
        <source>Date f&amp;ormat:</source>
        <translation>F&amp;ormat de date :</translation>
    </message>
    <message>
        <source>D&amp;ecimal:</source>
        <translation>Dé&amp;cimale :</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Séparateur :</translation>
    </message>
    <message>
        <source>&amp;Heading lines:</source>
        <translation>Lignes d&apos;en-&amp;tête :</translation>
    </message>
    <message>
        <source>Only rows whose text holds</source>
        <translation>Seulement les lignes dont le texte contient</translation>
    </message>
    <message>
        <source>Only rows &amp;with the text:</source>
        <translation>Seulement les lignes &amp;avec le texte :</translation>
    </message>
    <message>
        <source>&amp;Payments are shown as positive amounts</source>
        <translation>Les &amp;versements apparaissent en montants positifs</translation>
    </message>
    <message>
        <source>Payments are shown as positive amounts</source>
        <translation>Les versements apparaissent en montants positifs</translation>
    </message>
    <message>
        <source>Statement rows</source>
        <translation>Lignes du relevé</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Date due</translation>
    </message>
    <message>
        <source>Enter as</source>
        <translation>Saisir comme</translation>
    </message>
    <message>
        <source>Enter the selected rows as</source>
        <translation>Saisir les lignes choisies comme</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Regular payment</source>
        <translation>Versement régulier</translation>
    </message>
    <message>
        <source>Extra principal</source>
        <translation>Capital extra</translation>
    </message>
    <message>
        <source>Escrow</source>
        <translation>Séquestre</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>E&amp;nter the selected rows as:</source>
        <translation>Saisir les lig&amp;nes choisies comme :</translation>
    </message>
    <message>
        <source>Import message</source>
        <translation>Message d&apos;importation</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import the placed payments</source>
        <translation>Importer les versements classés</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Annuler l&apos;importation</translation>
    </message>
    <message>
        <source>Reading the statement…</source>
        <translation>Lecture du relevé…</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 n&apos;a pas été lu : %2</translation>
    </message>
    <message>
        <source>to place</source>
        <translation>à classer</translation>
    </message>
    <message>
        <source>imported before</source>
        <translation>déjà importé</translation>
    </message>
    <message>
        <source>not a payment</source>
        <translation>pas un versement</translation>
    </message>
    <message>
        <source>%1 payments, %2 of them to place; %3 imported before. %4 will be entered.</source>
        <translation>%1 versements, dont %2 à classer ; %3 déjà importés. %4 seront saisis.</translation>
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
        <translation>En bref</translation>
    </message>
    <message>
        <source>Cancel the calculation</source>
        <translation>Annuler le calcul</translation>
    </message>
    <message>
        <source>Start a new loan</source>
        <translation>Commencer un nouveau prêt</translation>
    </message>
    <message>
        <source>Open an existing loan</source>
        <translation>Ouvrir un prêt existant</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print an amorization report</source>
        <translation>Imprimer un rapport d&apos;amortissement</translation>
    </message>
    <message>
        <source>Save the loan</source>
        <translation>Enregistrer le prêt</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Calculate the amortization (F9)</source>
        <translation>Calculer l&apos;amortissement (F9)</translation>
    </message>
    <message>
        <source>More toolbar buttons</source>
        <translation>Autres boutons de la barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>N&amp;ouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>O&amp;uvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Sau&amp;ver</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>En&amp;registrer sous</translation>
    </message>
    <message>
        <source>E&amp;xport Schedule as CSV…</source>
        <translation>&amp;Exporter l&apos;échéancier en CSV…</translation>
    </message>
    <message>
        <source>Export C&amp;hart…</source>
        <translation>Exporter &amp;le graphique…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Calculate Amortization</source>
        <translation>C&amp;alculer l&apos;amortissement</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Full Amortization</source>
        <translation>&amp;Amortissement complet</translation>
    </message>
    <message>
        <source>At a &amp;Glance</source>
        <translation>&amp;En bref</translation>
    </message>
    <message>
        <source>&amp;Plan…</source>
        <translation>&amp;Plan…</translation>
    </message>
    <message>
        <source>&amp;T &amp;&amp; D</source>
        <translation>&amp;Glossaire</translation>
    </message>
    <message>
        <source>Terms and Definitions</source>
        <translation>Termes et définitions</translation>
    </message>
    <message>
        <source>&amp;Q &amp;&amp; A</source>
        <translation>&amp;Questions</translation>
    </message>
    <message>
        <source>Questions and Answers</source>
        <translation>Questions et réponses</translation>
    </message>
    <message>
        <source>About Loan Tarvelo</source>
        <translation>À propos de Loan Tarvelo</translation>
    </message>
    <message>
        <source>Calculate as the &amp;Toolbar Button</source>
        <translation>&amp;Calculer comme la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Report: amortization schedule</source>
        <translation>Rapport : tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Report: refinance comparison</source>
        <translation>Rapport : comparaison de refinancement</translation>
    </message>
    <message>
        <source>The report was not printed: the last calculation did not complete.</source>
        <translation>Le rapport n&apos;a pas été imprimé : le dernier calcul n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>The schedule was not printed: the last calculation did not complete.</source>
        <translation>L&apos;échéancier n&apos;a pas été imprimé : le dernier calcul n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>There is no schedule to export: the last calculation did not complete.</source>
        <translation>Il n&apos;y a pas d&apos;échéancier à exporter : le dernier calcul n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>The banner&apos;s link &quot;%1&quot; was not opened: only http, https and mailto addresses are opened</source>
        <translation>Le lien « %1 » de la bannière n&apos;a pas été ouvert : seules les adresses http, https et mailto sont ouvertes</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Recent P&amp;lans</source>
        <translation>&amp;Plans récents</translation>
    </message>
    <message>
        <source>&amp;Summary </source>
        <translation>&amp;Résumé </translation>
    </message>
    <message>
        <source>the term is over 1,000 years.</source>
        <translation>la durée dépasse 1,000 ans.</translation>
    </message>
    <message>
        <source>The schedule was not calculated: %1</source>
        <translation>L&apos;échéancier n&apos;a pas été calculé : %1</translation>
    </message>
    <message>
        <source>The comparison stopped: %1</source>
        <translation>La comparaison s&apos;est arrêtée : %1</translation>
    </message>
    <message>
        <source>Save Schedule Inputs</source>
        <translation>Enregistrer les données de l&apos;échéancier</translation>
    </message>
    <message>
        <source>There is no schedule to export: File &gt; New cleared it; calculate first.</source>
        <translation>Il n&apos;y a pas d&apos;échéancier à exporter : Fichier &gt; Nouveau l&apos;a effacé ; calculez d&apos;abord.</translation>
    </message>
    <message>
        <source>%1 over %2 years at %3 %</source>
        <translation>%1 sur %2 ans à %3 %</translation>
    </message>
    <message>
        <source>Loan %1</source>
        <translation>Prêt %1</translation>
    </message>
    <message>
        <source>, %1 extra a month</source>
        <translation>, %1 d&apos;extra par mois</translation>
    </message>
    <message>
        <source>, %1 extra a year</source>
        <translation>, %1 d&apos;extra par an</translation>
    </message>
    <message>
        <source>Original loan %1; new loan %2</source>
        <translation>Prêt actuel %1 ; nouveau prêt %2</translation>
    </message>
    <message>
        <source>Loan &amp;Book…</source>
        <translation>&amp;Carnet de prêt…</translation>
    </message>
    <message>
        <source>Lo&amp;an Tarvelo</source>
        <translation>L&amp;oan Tarvelo</translation>
    </message>
    <message>
        <source>S&amp;hould I Refinance?</source>
        <translation>Re&amp;financer ?</translation>
    </message>
    <message>
        <source>About Tarvelo</source>
        <translation>À propos de Tarvelo</translation>
    </message>
</context>
<context>
    <name>tarvelo::NumberFields</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo that reading</source>
        <translation>Annuler cette lecture</translation>
    </message>
</context>
<context>
    <name>tarvelo::PageCalculation</name>
    <message>
        <source>Calculating... press Esc to cancel</source>
        <translation>Calcul en cours... appuyez sur Échap pour annuler</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Calcul annulé</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanAnswer</name>
    <message>
        <source>Payment %1, %2 payments, paid off %3 (without the plan %4).</source>
        <translation>Échéance %1, %2 échéances, fin du prêt : %3 (sans le plan : %4).</translation>
    </message>
    <message>
        <source>Payment %1, %2 payments, paid off %3.</source>
        <translation>Échéance %1, %2 échéances, fin du prêt : %3.</translation>
    </message>
    <message>
        <source>From %1 the payment is %2.</source>
        <translation>À partir du %1, l&apos;échéance est de %2.</translation>
    </message>
    <message numerus="yes">
        <source>It changes %n more time(s).</source>
        <translation>
            <numerusform>Elle change encore %n fois.</numerusform>
            <numerusform>Elle change encore %n fois.</numerusform>
        </translation>
    </message>
    <message>
        <source>Interest %1; without the plan the loan never repays, so no saving is shown.</source>
        <translation>Intérêts %1 ; sans le plan le prêt n&apos;est jamais remboursé, donc aucune économie n&apos;est affichée.</translation>
    </message>
    <message>
        <source>Interest %1 (without the plan %2): %3 saved.</source>
        <translation>Intérêts %1 (sans le plan : %2) : %3 économisés.</translation>
    </message>
    <message>
        <source>Interest %1 (without the plan %2): the plan costs %3 more.</source>
        <translation>Intérêts %1 (sans le plan : %2) : le plan coûte %3 de plus.</translation>
    </message>
    <message>
        <source>Paid off %1 months sooner.</source>
        <translation>Remboursé %1 mois plus tôt.</translation>
    </message>
    <message>
        <source>Paid off %1 months later.</source>
        <translation>Remboursé %1 mois plus tard.</translation>
    </message>
    <message>
        <source>Mortgage insurance ends with payment %1 on %2.</source>
        <translation>L&apos;assurance prêt prend fin avec l&apos;échéance %1 le %2.</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanFiles</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1[*] - Loan Plan</source>
        <translation>%1[*] - Plan du prêt</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Ouvrir un plan</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Enregistrer le plan</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanOutputs</name>
    <message>
        <source>The plan has no schedule: %1</source>
        <translation>Le plan n&apos;a pas d&apos;échéancier : %1</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>There is no comparison to write: %1</source>
        <translation>Il n&apos;y a pas de comparaison à écrire : %1</translation>
    </message>
    <message>
        <source>Export Schedule as CSV</source>
        <translation>Exporter l&apos;échéancier en CSV</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export Comparison as CSV</source>
        <translation>Exporter la comparaison en CSV</translation>
    </message>
    <message>
        <source>-comparison</source>
        <translation>-comparaison</translation>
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
            <numerusform>%n échéance</numerusform>
            <numerusform>%n échéances</numerusform>
        </translation>
    </message>
    <message>
        <source>Payment Number</source>
        <translation>N° d&apos;échéance</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>%1 (last)</source>
        <translation>%1 (fin)</translation>
    </message>
    <message>
        <source>Mortgage Insurance</source>
        <translation>Assurance prêt</translation>
    </message>
    <message>
        <source>Property Tax</source>
        <translation>Taxe foncière</translation>
    </message>
    <message>
        <source>Home Insurance</source>
        <translation>Assurance habitation</translation>
    </message>
    <message>
        <source>HOA Dues</source>
        <translation>Copropriété</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Coût total</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanSheet</name>
    <message>
        <source>%1: lump sum %2, payment kept</source>
        <translation>%1 : remboursement anticipé %2, échéance gardée</translation>
    </message>
    <message>
        <source>%1: lump sum %2, payment lowered</source>
        <translation>%1 : remboursement anticipé %2, échéance baissée</translation>
    </message>
    <message>
        <source>%1: rate %2%, payment kept</source>
        <translation>%1 : taux %2 %, échéance gardée</translation>
    </message>
    <message>
        <source>%1: rate %2%, payment recomputed</source>
        <translation>%1 : taux %2 %, échéance recalculée</translation>
    </message>
    <message>
        <source>%1: extra %2 per payment until %3</source>
        <translation>%1 : extra de %2 par échéance jusqu&apos;au %3</translation>
    </message>
    <message>
        <source>%1: extra %2 per payment</source>
        <translation>%1 : extra de %2 par échéance</translation>
    </message>
    <message>
        <source>%1: payment %2</source>
        <translation>%1 : échéance %2</translation>
    </message>
    <message>
        <source>Loan amount %1, balance %2, rate %3% (%4), term %5 months</source>
        <translation>Montant du prêt %1, solde %2, taux %3 % (%4), durée %5 mois</translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation>Canadien</translation>
    </message>
    <message>
        <source>US</source>
        <translation>Américain</translation>
    </message>
    <message>
        <source>First payment %1, %2, %3 rounding</source>
        <translation>Première échéance %1, %2, arrondi %3</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Aucun événement</translation>
    </message>
    <message>
        <source>Payment Number</source>
        <translation>N° d&apos;échéance</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Loan plan</source>
        <translation>Plan du prêt</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Année %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlanWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open Plan…</source>
        <translation>&amp;Ouvrir un plan…</translation>
    </message>
    <message>
        <source>&amp;Save Plan…</source>
        <translation>&amp;Enregistrer le plan…</translation>
    </message>
    <message>
        <source>&amp;Export Schedule as CSV…</source>
        <translation>E&amp;xporter l&apos;échéancier en CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Payment frequency</source>
        <translation>Fréquence des échéances</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Date de la première échéance</translation>
    </message>
    <message>
        <source>First &amp;payment:</source>
        <translation>&amp;Première échéance :</translation>
    </message>
    <message>
        <source>&amp;Rounding:</source>
        <translation>A&amp;rrondi :</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Kind of event to add</source>
        <translation>Type d&apos;événement à ajouter</translation>
    </message>
    <message>
        <source>Add event</source>
        <translation>Ajouter un événement</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Remove event</source>
        <translation>Supprimer l&apos;événement</translation>
    </message>
    <message>
        <source>Dated schedule</source>
        <translation>Échéancier daté</translation>
    </message>
    <message>
        <source>Enter on a year&apos;s line folds or unfolds it</source>
        <translation>Entrée sur la ligne d&apos;une année la replie ou la déplie</translation>
    </message>
    <message>
        <source>Events (each from the first payment on or after its date):</source>
        <translation>Événements (chacun à partir de la première échéance à sa date ou après) :</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Première échéance</translation>
    </message>
    <message>
        <source>No problem</source>
        <translation>Aucun problème</translation>
    </message>
    <message>
        <source>S&amp;cenario</source>
        <translation>S&amp;cénario</translation>
    </message>
    <message>
        <source>&amp;Add Scenario</source>
        <translation>&amp;Ajouter un scénario</translation>
    </message>
    <message>
        <source>&amp;Remove Scenario</source>
        <translation>&amp;Supprimer le scénario</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Scénarios</translation>
    </message>
    <message>
        <source>Add Scenar&amp;io</source>
        <translation>Ajouter un scénar&amp;io</translation>
    </message>
    <message>
        <source>Add scenario</source>
        <translation>Ajouter un scénario</translation>
    </message>
    <message>
        <source>Remove Scenario</source>
        <translation>Supprimer le scénario</translation>
    </message>
    <message>
        <source>Remove scenario</source>
        <translation>Supprimer le scénario</translation>
    </message>
    <message>
        <source>Scenario name</source>
        <translation>Nom du scénario</translation>
    </message>
    <message>
        <source>Canadian (semi-annual) compounding</source>
        <translation>Taux canadien (semestriel)</translation>
    </message>
    <message>
        <source>Canadian compounding</source>
        <translation>Taux canadien</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Montant :</translation>
    </message>
    <message>
        <source>Ra&amp;te (%):</source>
        <translation>&amp;Taux (%) :</translation>
    </message>
    <message>
        <source>Term (mont&amp;hs):</source>
        <translation>D&amp;urée (mois) :</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Scenario inputs</source>
        <translation>Données du scénario</translation>
    </message>
    <message>
        <source>Loan and events</source>
        <translation>Prêt et événements</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Coûts</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Schedule and comparison</source>
        <translation>Échéancier et comparaison</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Échéancier</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Capitalisation</translation>
    </message>
    <message>
        <source>Add Scenario</source>
        <translation>Ajouter un scénario</translation>
    </message>
    <message>
        <source>Rename Scenario</source>
        <translation>Renommer le scénario</translation>
    </message>
    <message>
        <source>Apply Goal</source>
        <translation>Appliquer l&apos;objectif</translation>
    </message>
    <message>
        <source>Export Co&amp;mparison as CSV…</source>
        <translation>Exporter la co&amp;mparaison en CSV…</translation>
    </message>
    <message>
        <source>Print Compa&amp;rison…</source>
        <translation>Imprimer la compa&amp;raison…</translation>
    </message>
    <message>
        <source>Years kept</source>
        <translation>Durée gardée (ans)</translation>
    </message>
    <message>
        <source>No totals</source>
        <translation>Aucun total</translation>
    </message>
    <message>
        <source>Fre&amp;quency:</source>
        <translation>Fré&amp;quence :</translation>
    </message>
    <message>
        <source>Ne&amp;w event:</source>
        <translation>Nou&amp;vel événement :</translation>
    </message>
    <message>
        <source>Figures worked exactly, as the main window works them.</source>
        <translation>Chiffres calculés exactement, comme les calcule la fenêtre principale.</translation>
    </message>
    <message>
        <source>Figures rounded: %1. The main window works exactly, so its totals can differ by a few cents.</source>
        <translation>Chiffres arrondis : %1. La fenêtre principale calcule exactement, ses totaux peuvent donc différer de quelques centimes.</translation>
    </message>
    <message>
        <source>Cost if kept: what is paid at closing and until then, plus the balance still owed. Bold: the cheapest. Points pay back counts only the lower monthly cost; cost if kept also counts the lower balance, so both can be right.</source>
        <translation>Coût si gardé : ce qui est payé à la clôture et jusque-là, plus le solde encore dû. En gras : le moins cher. Points amortis ne compte que la baisse du coût mensuel ; coût si gardé compte aussi la baisse du solde, les deux peuvent donc être justes.</translation>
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
        <translation>Copyright (C) 2026 Les développeurs de Loan Tarvelo
Licence GPLv3+ : GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
</context>
</TS>
