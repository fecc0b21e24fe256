<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CategoryDetails</name>
    <message>
        <source>Science &amp; Technology</source>
        <translation>Wissenschaft &amp; Technik</translation>
    </message>
    <message>
        <source>Explore the wonders of science and nature</source>
        <translation>Entdecke die Wunder von Wissenschaft und Natur</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>Journey through time and human civilization</source>
        <translation>Eine Reise durch die Zeit und die Geschichte der Menschheit</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Geografie</translation>
    </message>
    <message>
        <source>Discover places around the world</source>
        <translation>Entdecke Orte auf der ganzen Welt</translation>
    </message>
    <message>
        <source>General Knowledge</source>
        <translation>Allgemeinwissen</translation>
    </message>
    <message>
        <source>Challenge yourself with a variety of general topics</source>
        <translation>Stell dich Fragen aus den verschiedensten Themen</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Challenge your sports expertise</source>
        <translation>Zeig, was du über Sport weißt</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Test your pop culture knowledge</source>
        <translation>Teste dein Wissen über Popkultur</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Challenge yourself with trivia on songs, artists, and instruments</source>
        <translation>Fragen zu Songs, Künstlern und Instrumenten</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Literatur</translation>
    </message>
    <message>
        <source>Test your knowledge of books and authors</source>
        <translation>Teste dein Wissen über Bücher und Autoren</translation>
    </message>
    <message>
        <source>Test your knowledge</source>
        <translation>Teste dein Wissen</translation>
    </message>
</context>
<context>
    <name>CategoryMenuScreen</name>
    <message>
        <source>Quiz Categories</source>
        <translation>Quiz-Kategorien</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Play Together</source>
        <translation>Zusammen spielen</translation>
    </message>
    <message>
        <source>2 to 6 players take turns on this device, every category</source>
        <translation>2 bis 6 Spieler wechseln sich an diesem Gerät ab, alle Kategorien</translation>
    </message>
    <message>
        <source>2 to 6 players, one device, every category</source>
        <translation>2 bis 6 Spieler, ein Gerät, alle Kategorien</translation>
    </message>
    <message>
        <source>Host a Party</source>
        <translation>Party veranstalten</translation>
    </message>
    <message>
        <source>Players join from their phones&apos; browsers</source>
        <translation>Die Spieler machen über den Browser ihres Handys mit</translation>
    </message>
</context>
<context>
    <name>CategoryMenuViewController</name>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>answered of all questions</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Score %1, %2 of %3 answered</source>
        <translation>%1 Punkte, %2 von %3 beantwortet</translation>
    </message>
    <message>
        <source>%1/…</source>
        <comment>answered of questions still loading</comment>
        <translation>%1/…</translation>
    </message>
    <message>
        <source>Score %1, questions still loading</source>
        <translation>%1 Punkte, Fragen werden noch geladen</translation>
    </message>
    <message>
        <source>Done: %1/%2</source>
        <translation>Geschafft: %1/%2</translation>
    </message>
    <message>
        <source>Done, %1 of %2 right</source>
        <translation>Geschafft, %1 von %2 richtig</translation>
    </message>
    <message>
        <source>Resume at question %1 of %2</source>
        <translation>Weiter bei Frage %1 von %2</translation>
    </message>
    <message>
        <source>Played on a later date already</source>
        <translation>Schon an einem späteren Tag gespielt</translation>
    </message>
    <message>
        <source>Waiting: 10 questions, 20 seconds each</source>
        <translation>Bereit: 10 Fragen, je 20 Sekunden</translation>
    </message>
    <message>
        <source>Streak %1 · Best %2</source>
        <translation>Serie %1 · Rekord %2</translation>
    </message>
    <message>
        <source>dddd, MMMM d</source>
        <comment>the date of today&apos;s challenge</comment>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>Daily Challenge</source>
        <translation>Tägliche Herausforderung</translation>
    </message>
    <message>
        <source>%1. %2. Streak %3, best %4%5</source>
        <translation>%1. %2. Serie %3, Rekord %4%5</translation>
    </message>
    <message>
        <source>, not available now</source>
        <translation>, gerade nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DailyCalendar</name>
    <message>
        <source>Daily Challenge</source>
        <translation>Tägliche Herausforderung</translation>
    </message>
</context>
<context>
    <name>DailyChallengeRow</name>
    <message>
        <source>Copy Result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Puts the result, without questions or answers, on the clipboard</source>
        <translation>Legt das Ergebnis ohne Fragen und Antworten in die Zwischenablage</translation>
    </message>
</context>
<context>
    <name>DailyRecords</name>
    <message>
        <source>Trivora Daily %1 · %2/%3 · streak %4
%5</source>
        <translation>Trivora-Herausforderung %1 · %2/%3 · Serie %4
%5</translation>
    </message>
</context>
<context>
    <name>ExpertAnalysisPanel</name>
    <message>
        <source>Got it!</source>
        <translation>Verstanden!</translation>
    </message>
</context>
<context>
    <name>ExpertAnalysisView</name>
    <message>
        <source>Expert Analysis</source>
        <translation>Expertenanalyse</translation>
    </message>
    <message>
        <source>Based on scientific principles and current research data</source>
        <translation>Auf Grundlage wissenschaftlicher Prinzipien und aktueller Forschungsdaten</translation>
    </message>
    <message>
        <source>Considering historical records and documented evidence</source>
        <translation>Unter Berücksichtigung historischer Quellen und belegter Fakten</translation>
    </message>
    <message>
        <source>Looking at geographical data and regional patterns</source>
        <translation>Mit Blick auf geografische Daten und regionale Muster</translation>
    </message>
    <message>
        <source>Based on sports statistics and tournament records</source>
        <translation>Auf Grundlage von Sportstatistiken und Turnierergebnissen</translation>
    </message>
    <message>
        <source>Analyzing technological trends and industry standards</source>
        <translation>Nach Analyse technischer Trends und Branchenstandards</translation>
    </message>
    <message>
        <source>After careful analysis of the available information</source>
        <translation>Nach sorgfältiger Prüfung der verfügbaren Informationen</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <comment>option, its text: percentage</comment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>The expert suggests %1.</source>
        <translation>Der Experte empfiehlt %1.</translation>
    </message>
</context>
<context>
    <name>HouseBannerAd</name>
    <message>
        <source>Try Rapid Fire</source>
        <translation>Probier die Blitzrunde</translation>
    </message>
    <message>
        <source>How many can you answer in 60 seconds?</source>
        <translation>Wie viele schaffst du in 60 Sekunden?</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Anzeige</translation>
    </message>
</context>
<context>
    <name>HouseInterstitialScreen</name>
    <message>
        <source>Ad</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Close advertisement</source>
        <translation>Anzeige schließen</translation>
    </message>
    <message>
        <source>Rapid Fire</source>
        <translation>Blitzrunde</translation>
    </message>
    <message>
        <source>Sixty seconds, one category. How many questions can you get right?</source>
        <translation>Sechzig Sekunden, eine Kategorie. Wie viele Fragen beantwortest du richtig?</translation>
    </message>
    <message>
        <source>A house advertisement of the demo ad service</source>
        <translation>Eine Eigenwerbung des Demo-Werbedienstes</translation>
    </message>
</context>
<context>
    <name>LaunchOptions</name>
    <message>
        <source>Keep progress and lifeline counts in &lt;file&gt; instead of the default store (also TRIVORA_STORE).</source>
        <translation>Fortschritt und Joker in &lt;file&gt; statt im üblichen Speicher aufbewahren (auch TRIVORA_STORE).</translation>
    </message>
    <message>
        <source>Play the question bank and sounds in &lt;dir&gt;.</source>
        <translation>Den Fragenkatalog und die Klänge in &lt;dir&gt; spielen.</translation>
    </message>
    <message>
        <source>Run as a phone or a tablet (default: phone).</source>
        <translation>Als Smartphone oder Tablet laufen (Standard: phone).</translation>
    </message>
    <message>
        <source>Light or dark colours (default: follow the system).</source>
        <translation>Helle oder dunkle Farben (Standard: wie das System).</translation>
    </message>
    <message>
        <source>Where advertisements come from: offline (none load; the default) or demo (local house advertisements).</source>
        <translation>Woher die Werbung kommt: offline (keine lädt; der Standard) oder demo (lokale Eigenwerbung).</translation>
    </message>
    <message>
        <source>Show every change at once: no slides, pulses or fades (default: as the desktop&apos;s animation setting says).</source>
        <translation>Jede Änderung sofort zeigen: kein Gleiten, Pulsieren oder Überblenden (Standard: wie die Animationseinstellung des Desktops).</translation>
    </message>
    <message>
        <source>Print no debug lines (QT_LOGGING_RULES=&quot;trivora.game=false&quot; does the same).</source>
        <translation>Keine Debug-Zeilen ausgeben (QT_LOGGING_RULES=&quot;trivora.game=false&quot; bewirkt dasselbe).</translation>
    </message>
    <message>
        <source>Speak this language for this run: en (English), de (Deutsch), es (Español) or fr (Français) (default: as chosen in the settings).</source>
        <translation>Diese Sprache für diesen Start: en (English), de (Deutsch), es (Español) oder fr (Français) (Standard: wie in den Einstellungen gewählt).</translation>
    </message>
    <message>
        <source>Trivora: an offline trivia quiz in eight categories and four modes (Classic, Survival, Rapid Fire, Review Mistakes).</source>
        <translation>Trivora: ein Offline-Quiz in acht Kategorien und vier Modi (Klassisch, Überleben, Blitzrunde, Fehler wiederholen).</translation>
    </message>
    <message>
        <source>Open straight into the lobby of a party of all categories (players join from their phones&apos; browsers).</source>
        <translation>Gleich in die Lobby einer Party aller Kategorien öffnen (die Spieler kommen über den Browser ihres Handys dazu).</translation>
    </message>
    <message>
        <source>The party&apos;s port (default: 0, the system chooses).</source>
        <translation>Der Port der Party (Vorgabe: 0, das System wählt).</translation>
    </message>
</context>
<context>
    <name>LifelineBar</name>
    <message>
        <source>50:50</source>
        <translation>50:50</translation>
    </message>
    <message>
        <source>Double
Dip</source>
        <translation>Zweiter
Versuch</translation>
    </message>
    <message>
        <source>Expert
Opinion</source>
        <translation>Experten-
rat</translation>
    </message>
</context>
<context>
    <name>LifelineButtonState</name>
    <message>
        <source>used</source>
        <translation>verbraucht</translation>
    </message>
    <message>
        <source>not available now</source>
        <translation>gerade nicht verfügbar</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>noch %n</numerusform>
            <numerusform>noch %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NextButton</name>
    <message>
        <source>Next Question</source>
        <translation>Nächste Frage</translation>
    </message>
</context>
<context>
    <name>OptionButtonModel</name>
    <message>
        <source>correct</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong, your answer</source>
        <translation>falsch, deine Antwort</translation>
    </message>
    <message>
        <source>eliminated</source>
        <translation>gestrichen</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong, your answer</source>
        <translation>Falsch, deine Antwort</translation>
    </message>
</context>
<context>
    <name>PartyHostScreen</name>
    <message>
        <source>Final Results</source>
        <translation>Endergebnis</translation>
    </message>
    <message>
        <source>Trivora Party · %1</source>
        <translation>Trivora-Party · %1</translation>
    </message>
    <message>
        <source>Join on your phone&apos;s browser at</source>
        <translation>Mach mit im Browser deines Handys unter</translation>
    </message>
    <message>
        <source>The party cannot be opened on this network.</source>
        <translation>Die Party kann in diesem Netzwerk nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Join address %1</source>
        <translation>Adresse zum Mitmachen %1</translation>
    </message>
    <message>
        <source>Room code</source>
        <translation>Raumcode</translation>
    </message>
    <message>
        <source>Room code %1</source>
        <translation>Raumcode %1</translation>
    </message>
    <message>
        <source>QR code of the join link</source>
        <translation>QR-Code des Links zum Mitmachen</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>Time per question</source>
        <translation>Zeit pro Frage</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for players…</source>
        <translation>Warten auf Spieler …</translation>
    </message>
    <message numerus="yes">
        <source>%n player(s) joined</source>
        <translation>
            <numerusform>%n Spieler ist dabei</numerusform>
            <numerusform>%n Spieler sind dabei</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <translation>
            <numerusform>noch %n Sekunde</numerusform>
            <numerusform>noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 answered</source>
        <translation>%1 von %2 haben geantwortet</translation>
    </message>
    <message>
        <source>, right answer</source>
        <translation>, richtige Antwort</translation>
    </message>
    <message>
        <source>, chosen by %1</source>
        <translation>, gewählt von %1</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Skip Countdown</source>
        <translation>Countdown überspringen</translation>
    </message>
    <message>
        <source>Top Five</source>
        <translation>Top 5</translation>
    </message>
    <message>
        <source>End Party</source>
        <translation>Party beenden</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Siegerpodest</translation>
    </message>
    <message>
        <source>Top Five after question %1</source>
        <translation>Top 5 nach Frage %1</translation>
    </message>
    <message numerus="yes">
        <source>%1.  %2 — %n point(s)</source>
        <translation>
            <numerusform>%1.  %2 — %n Punkt</numerusform>
            <numerusform>%1.  %2 — %n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Full ranking</source>
        <translation>Gesamtwertung</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Noch mal spielen</translation>
    </message>
</context>
<context>
    <name>PartyHostViewController</name>
    <message>
        <source>All Categories</source>
        <translation>Alle Kategorien</translation>
    </message>
</context>
<context>
    <name>PartyPage</name>
    <message>
        <source>Trivora Party</source>
        <translation>Trivora-Party</translation>
    </message>
    <message>
        <source>Join the quiz</source>
        <translation>Beim Quiz mitmachen</translation>
    </message>
    <message>
        <source>Room code</source>
        <translation>Raumcode</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Mitmachen</translation>
    </message>
    <message>
        <source>You&apos;re in!</source>
        <translation>Du bist dabei!</translation>
    </message>
    <message>
        <source>Waiting for the host to start.</source>
        <translation>Warten, bis der Gastgeber startet.</translation>
    </message>
    <message>
        <source>Answer locked in</source>
        <translation>Antwort eingeloggt</translation>
    </message>
    <message>
        <source>The party is over</source>
        <translation>Die Party ist vorbei</translation>
    </message>
    <message>
        <source>%1 · room %2</source>
        <translation>%1 · Raum %2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>Place %1 of %2</source>
        <translation>Platz %1 von %2</translation>
    </message>
    <message>
        <source>Time&apos;s up</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>The answer: %1</source>
        <translation>Die Antwort: %1</translation>
    </message>
    <message>
        <source>The party is over. %1 with %2.</source>
        <translation>Die Party ist vorbei. %1 mit %2.</translation>
    </message>
    <message>
        <source>You were removed</source>
        <translation>Du wurdest entfernt</translation>
    </message>
    <message>
        <source>The host removed you from the party.</source>
        <translation>Der Gastgeber hat dich aus der Party entfernt.</translation>
    </message>
    <message>
        <source>The party has ended</source>
        <translation>Die Party ist zu Ende</translation>
    </message>
    <message>
        <source>Thanks for playing!</source>
        <translation>Danke fürs Mitspielen!</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Etwas ist schiefgelaufen.</translation>
    </message>
    <message>
        <source>The room code has 4 letters.</source>
        <translation>Der Raumcode hat 4 Buchstaben.</translation>
    </message>
    <message>
        <source>Type a name.</source>
        <translation>Gib einen Namen ein.</translation>
    </message>
    <message>
        <source>Too many messages: wait a moment.</source>
        <translation>Zu viele Nachrichten: Warte einen Moment.</translation>
    </message>
    <message>
        <source>There is no room with that code here.</source>
        <translation>Hier gibt es keinen Raum mit diesem Code.</translation>
    </message>
    <message>
        <source>The room is full.</source>
        <translation>Der Raum ist voll.</translation>
    </message>
    <message>
        <source>The room takes no more players.</source>
        <translation>Der Raum nimmt keine Spieler mehr auf.</translation>
    </message>
    <message>
        <source>That name is taken: choose another.</source>
        <translation>Dieser Name ist vergeben: Wähl einen anderen.</translation>
    </message>
    <message>
        <source>Time was up: the answer earns nothing.</source>
        <translation>Die Zeit war um: Die Antwort bringt nichts.</translation>
    </message>
    <message>
        <source>Your answer is locked in already.</source>
        <translation>Deine Antwort ist schon eingeloggt.</translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n Spieler</numerusform>
            <numerusform>%n Spieler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <translation>
            <numerusform>noch %n Sekunde</numerusform>
            <numerusform>noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n point(s)</source>
        <translation>
            <numerusform>+%n Punkt</numerusform>
            <numerusform>+%n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Plus %n point(s)</source>
        <translation>
            <numerusform>Plus %n Punkt</numerusform>
            <numerusform>Plus %n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) in all</source>
        <translation>
            <numerusform>%n Punkt insgesamt</numerusform>
            <numerusform>%n Punkte insgesamt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionsScreen</name>
    <message>
        <source>Hand the device over. The question shows once its player is ready.</source>
        <translation>Gib das Gerät weiter. Die Frage erscheint erst, wenn der Spieler bereit ist.</translation>
    </message>
    <message>
        <source>I&apos;m Ready</source>
        <translation>Ich bin bereit</translation>
    </message>
</context>
<context>
    <name>QuestionsViewController</name>
    <message>
        <source>Science</source>
        <translation>Wissenschaft</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Geografie</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Literatur</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>question of all questions</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>Ergebnis zeigen</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <translation>
            <numerusform>noch %n Sekunde</numerusform>
            <numerusform>noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>End this round?</source>
        <translation>Diese Runde beenden?</translation>
    </message>
    <message>
        <source>This round&apos;s answers and score won&apos;t be kept.</source>
        <translation>Die Antworten und Punkte dieser Runde werden nicht behalten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>End Round</source>
        <translation>Runde beenden</translation>
    </message>
    <message>
        <source>Wrong. One more try.</source>
        <translation>Falsch. Noch ein Versuch.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Falsch, die Antwort ist %1</translation>
    </message>
    <message>
        <source>option %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of options</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>50:50 removed %1.</source>
        <translation>50:50 hat %1 entfernt.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player&apos;s name and score</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Play Together</source>
        <translation>Zusammen spielen</translation>
    </message>
    <message>
        <source>Pass to %1</source>
        <translation>Weitergeben an %1</translation>
    </message>
    <message>
        <source>%1. %2: %3 right, %4 points</source>
        <translation>%1. %2: %3 richtig, %4 Punkte</translation>
    </message>
    <message>
        <source>🏆 Results</source>
        <translation>🏆 Ergebnisse</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Noch mal spielen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Time&apos;s up</source>
        <translation>Zeit abgelaufen</translation>
    </message>
</context>
<context>
    <name>QuizModeScreen</name>
    <message>
        <source>Select Mode</source>
        <translation>Modus wählen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Survival and Rapid Fire questions</source>
        <translation>Fragen für Überleben und Blitzrunde</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>Order, from question 1</source>
        <translation>Reihenfolge, ab Frage 1</translation>
    </message>
    <message>
        <source>Shuffled</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Order, new each round</source>
        <translation>Reihenfolge, jede Runde neu</translation>
    </message>
    <message>
        <source>Host a Party</source>
        <translation>Party veranstalten</translation>
    </message>
</context>
<context>
    <name>QuizModeViewController</name>
    <message>
        <source>No mistakes to review</source>
        <translation>Keine Fehler zum Wiederholen</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) waiting to be answered right</source>
        <translation>
            <numerusform>%n Frage wartet auf die richtige Antwort</numerusform>
            <numerusform>%n Fragen warten auf die richtige Antwort</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, not available now</source>
        <translation>%1, gerade nicht verfügbar</translation>
    </message>
    <message>
        <source>Any</source>
        <comment>level</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>level</comment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>level</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>level</comment>
        <translation>Schwer</translation>
    </message>
    <message numerus="yes">
        <source>Only %n easy question(s) here: this mode needs %1</source>
        <translation>
            <numerusform>Hier nur %n leichte Frage: Dieser Modus braucht %1</numerusform>
            <numerusform>Hier nur %n leichte Fragen: Dieser Modus braucht %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n medium question(s) here: this mode needs %1</source>
        <translation>
            <numerusform>Hier nur %n mittelschwere Frage: Dieser Modus braucht %1</numerusform>
            <numerusform>Hier nur %n mittelschwere Fragen: Dieser Modus braucht %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n hard question(s) here: this mode needs %1</source>
        <translation>
            <numerusform>Hier nur %n schwere Frage: Dieser Modus braucht %1</numerusform>
            <numerusform>Hier nur %n schwere Fragen: Dieser Modus braucht %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s)</source>
        <translation>
            <numerusform>Schwierigkeit, %n Frage</numerusform>
            <numerusform>Schwierigkeit, %n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s): too few to play, not available now</source>
        <translation>
            <numerusform>Schwierigkeit, %n Frage: zu wenige zum Spielen, gerade nicht verfügbar</numerusform>
            <numerusform>Schwierigkeit, %n Fragen: zu wenige zum Spielen, gerade nicht verfügbar</numerusform>
        </translation>
    </message>
    <message>
        <source>2 to 6 players take turns on this device</source>
        <translation>2 bis 6 Spieler wechseln sich an diesem Gerät ab</translation>
    </message>
    <message>
        <source>Play Together</source>
        <translation>Zusammen spielen</translation>
    </message>
</context>
<context>
    <name>RoundMessages</name>
    <message>
        <source>You survived %1!
Final Score: %2</source>
        <translation>Du hast %1 überstanden!
Endstand: %2 Punkte</translation>
    </message>
    <message>
        <source>You answered %1
Final Score: %2</source>
        <translation>Du hast %1 beantwortet
Endstand: %2 Punkte</translation>
    </message>
    <message>
        <source>Nice try!
%1</source>
        <translation>Guter Versuch!
%1</translation>
    </message>
    <message>
        <source>%1
New best: %2!</source>
        <translation>%1
Neuer Rekord: %2!</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>🎮 No More Questions Left!</source>
        <translation>🎮 Keine Fragen mehr übrig!</translation>
    </message>
    <message>
        <source>Final Score: %1

Would you like to play again?</source>
        <translation>Endstand: %1 Punkte

Möchtest du noch einmal spielen?</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Noch mal spielen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Category Completed</source>
        <translation>Kategorie abgeschlossen</translation>
    </message>
    <message>
        <source>Congratulations!

You&apos;ve completed all questions in this category!</source>
        <translation>Glückwunsch!

Du hast alle Fragen dieser Kategorie beantwortet!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>✅ All Mistakes Cleared!</source>
        <translation>✅ Alle Fehler ausgebügelt!</translation>
    </message>
    <message>
        <source>Every question you missed in this category has been answered right.</source>
        <translation>Jede Frage, die du in dieser Kategorie verpasst hattest, ist jetzt richtig beantwortet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>🎮 Game Over!</source>
        <translation>🎮 Spiel vorbei!</translation>
    </message>
    <message>
        <source>🎯 Double Dip Activated!</source>
        <translation>🎯 Zweiter Versuch aktiviert!</translation>
    </message>
    <message>
        <source>You can now make two attempts at answering this question. If either attempt is correct, you&apos;ll score points!

Remaining: %1</source>
        <translation>Du hast jetzt zwei Versuche für diese Frage. Ist einer davon richtig, bekommst du die Punkte!

Übrig: %1</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Verstanden!</translation>
    </message>
    <message>
        <source>📅 Daily Challenge Done!</source>
        <translation>📅 Tägliche Herausforderung geschafft!</translation>
    </message>
    <message>
        <source>You got %1 of %2 right.
A new challenge comes tomorrow.</source>
        <translation>Du hast %1 von %2 richtig.
Morgen wartet eine neue Herausforderung.</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>RoundModes</name>
    <message>
        <source>Classic Mode</source>
        <translation>Klassischer Modus</translation>
    </message>
    <message>
        <source>Answer questions at your own pace with lifelines</source>
        <translation>Beantworte Fragen in deinem Tempo, mit Jokern</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Survival Mode</source>
        <translation>Überlebensmodus</translation>
    </message>
    <message>
        <source>Continue until you get a question wrong</source>
        <translation>Spiel weiter, bis du eine Frage falsch beantwortest</translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>Überleben</translation>
    </message>
    <message>
        <source>Rapid Fire</source>
        <translation>Blitzrunde</translation>
    </message>
    <message>
        <source>Answer as many questions as possible in 60 seconds</source>
        <translation>Beantworte so viele Fragen wie möglich in 60 Sekunden</translation>
    </message>
    <message>
        <source>Review Mistakes</source>
        <translation>Fehler wiederholen</translation>
    </message>
</context>
<context>
    <name>SceneDelegate</name>
    <message>
        <source>Saved Progress</source>
        <translation>Gespeicherter Fortschritt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Reset Progress</source>
        <translation>Fortschritt zurücksetzen</translation>
    </message>
    <message>
        <source>Extra Time</source>
        <translation>Mehr Zeit</translation>
    </message>
    <message>
        <source>Doubles every time limit, such as Rapid Fire&apos;s 60 seconds.</source>
        <translation>Verdoppelt jedes Zeitlimit, etwa die 60 Sekunden der Blitzrunde.</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>App bewerten</translation>
    </message>
    <message>
        <source>Top Apps</source>
        <translation>Top-Apps</translation>
    </message>
    <message>
        <source>App Feedback</source>
        <translation>Feedback zur App</translation>
    </message>
    <message>
        <source>Mail Not Configured</source>
        <translation>Kein E-Mail-Konto eingerichtet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This computer has no app store to rate Trivora in. Thank you for wanting to!</source>
        <translation>Auf diesem Computer gibt es keinen App-Store, in dem du Trivora bewerten könntest. Danke, dass du es wolltest!</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Set by --appearance for this run.</source>
        <translation>Für diesen Start durch --appearance festgelegt.</translation>
    </message>
    <message>
        <source>System</source>
        <comment>language</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>Set by --language for this run.</source>
        <translation>Für diesen Start durch --language festgelegt.</translation>
    </message>
    <message>
        <source>Reset Progress?</source>
        <translation>Fortschritt zurücksetzen?</translation>
    </message>
    <message>
        <source>Every category&apos;s score and answered questions, your records and your mistakes to review will be cleared, and each lifeline refilled to %1. This can&apos;t be undone.</source>
        <translation>Die Punkte und beantworteten Fragen jeder Kategorie, deine Rekorde und deine Fehler zum Wiederholen werden gelöscht, und jeder Joker wird wieder auf %1 aufgefüllt. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>This computer has no mail program set up. Write to us at %1: the address is copied, ready to paste.</source>
        <translation>Auf diesem Computer ist kein E-Mail-Programm eingerichtet. Schreib uns an %1: Die Adresse ist kopiert und kann eingefügt werden.</translation>
    </message>
    <message>
        <source>No sound device found</source>
        <translation>Kein Audiogerät gefunden</translation>
    </message>
    <message>
        <source>Progress reset: every category starts again from its first question, and each lifeline has %1 uses.</source>
        <translation>Fortschritt zurückgesetzt: Jede Kategorie beginnt wieder bei ihrer ersten Frage, und jeder Joker hat %1 Einsätze.</translation>
    </message>
    <message>
        <source>This computer couldn&apos;t open the page. It is at %1</source>
        <translation>Dieser Computer konnte die Seite nicht öffnen. Sie ist unter %1 zu finden</translation>
    </message>
</context>
<context>
    <name>StatisticsScreen</name>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Spiele</translation>
    </message>
    <message>
        <source>Play a round in any category: your accuracy, best runs and scores will show up here.</source>
        <translation>Spiel eine Runde in einer beliebigen Kategorie: Hier erscheinen dann deine Trefferquote, Bestleistungen und Punkte.</translation>
    </message>
    <message>
        <source>All Categories</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <source>Play Together</source>
        <translation>Zusammen spielen</translation>
    </message>
</context>
<context>
    <name>StatisticsViewController</name>
    <message>
        <source>no answers yet</source>
        <translation>noch keine Antworten</translation>
    </message>
    <message>
        <source>accuracy %1 percent</source>
        <translation>Trefferquote %1 Prozent</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>best Survival, best Rapid Fire</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>best Survival score %1</source>
        <translation>Rekord im Überlebensmodus %1</translation>
    </message>
    <message>
        <source>no Survival round yet</source>
        <translation>noch keine Runde im Überlebensmodus</translation>
    </message>
    <message>
        <source>best Rapid Fire score %1</source>
        <translation>Rekord in der Blitzrunde %1</translation>
    </message>
    <message>
        <source>no Rapid Fire round yet</source>
        <translation>noch keine Blitzrunde</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>answered of all questions</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No rounds yet</source>
        <translation>Noch keine Runden</translation>
    </message>
    <message>
        <source>No %1 rounds yet</source>
        <translation>Noch keine Runden im Modus %1</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s) · best %1</source>
        <translation>
            <numerusform>%n Runde · Rekord %1</numerusform>
            <numerusform>%n Runden · Rekord %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last %n %1 round(s): %2</source>
        <translation>
            <numerusform>Letzte Runde im Modus %1: %2</numerusform>
            <numerusform>Letzte %n Runden im Modus %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the scores of a chart</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 scores</source>
        <translation>Punkte im Modus %1</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>Best Survival score</source>
        <translation>Rekord Überleben</translation>
    </message>
    <message>
        <source>Best Rapid Fire score</source>
        <translation>Rekord Blitzrunde</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <comment>category: accuracy, answered, bests</comment>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message numerus="yes">
        <source>All categories: %1, %2, %n round(s) played, %3</source>
        <translation>
            <numerusform>Alle Kategorien: %1, %2, %n Runde gespielt, %3</numerusform>
            <numerusform>Alle Kategorien: %1, %2, %n Runden gespielt, %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 answered in any mode</source>
        <translation>%1 von %2 beantwortet, in allen Modi</translation>
    </message>
    <message>
        <source>Answered in any mode</source>
        <translation>Beantwortet (alle Modi)</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the date of a party</comment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>no winner</source>
        <translation>kein Sieger</translation>
    </message>
    <message>
        <source>won by %1</source>
        <translation>gewonnen von %1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between winners&apos; names</comment>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4 (%5)</source>
        <translation>%1 · %2 · %3 · %4 (%5)</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n Spieler</numerusform>
            <numerusform>%n Spieler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak %1 · Best %2</source>
        <translation>Serie %1 · Rekord %2</translation>
    </message>
    <message>
        <source>Daily Challenge: streak %1, best %2, %3 of the last %4 days played</source>
        <translation>Tägliche Herausforderung: Serie %1, Rekord %2, an %3 der letzten %4 Tage gespielt</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <comment>place, name and points of a player</comment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the date of a game and its players</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <comment>the date of a game</comment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>dddd, MMMM d</source>
        <comment>the date of a day in the calendar</comment>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right</source>
        <translation>%1: %2 von %3 richtig</translation>
    </message>
    <message>
        <source>%1: today, begun</source>
        <translation>%1: heute, begonnen</translation>
    </message>
    <message>
        <source>%1: today, waiting</source>
        <translation>%1: heute, noch offen</translation>
    </message>
    <message>
        <source>%1: missed</source>
        <translation>%1: verpasst</translation>
    </message>
    <message>
        <source>Play Together, the last games: %1</source>
        <translation>Zusammen spielen, die letzten Spiele: %1</translation>
    </message>
</context>
<context>
    <name>TogetherSetupScreen</name>
    <message>
        <source>Play Together</source>
        <translation>Zusammen spielen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Remove player %1</source>
        <translation>Spieler %1 entfernen</translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Questions each</source>
        <translation>Fragen pro Spieler</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>30 seconds a question</source>
        <translation>30 Sekunden pro Frage</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>%1, not available now</source>
        <translation>%1, gerade nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>TogetherSetupViewController</name>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Every category</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s)</source>
        <translation>
            <numerusform>Schwierigkeit, %n Frage</numerusform>
            <numerusform>Schwierigkeit, %n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s): too few for %1, not available now</source>
        <translation>
            <numerusform>Schwierigkeit, %n Frage: zu wenige für %1, gerade nicht verfügbar</numerusform>
            <numerusform>Schwierigkeit, %n Fragen: zu wenige für %1, gerade nicht verfügbar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 players with %2 questions each need %3 questions; none here</source>
        <translation>%1 Spieler mit je %2 Fragen brauchen %3 Fragen; hier gibt es keine</translation>
    </message>
    <message numerus="yes">
        <source>%1 players with %2 questions each need %3 questions; %n here</source>
        <translation>
            <numerusform>%1 Spieler mit je %2 Fragen brauchen %3 Fragen; hier gibt es nur %n</numerusform>
            <numerusform>%1 Spieler mit je %2 Fragen brauchen %3 Fragen; hier gibt es nur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>Progress can&apos;t be saved: %1</source>
        <translation>Der Fortschritt kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the disk holding %1 is read-only</source>
        <translation>Das Laufwerk mit %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>Das Laufwerk ist voll</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the game</source>
        <translation>Er wurde von einer neueren Version des Spiels gespeichert</translation>
    </message>
    <message>
        <source>the saved progress could not be fully read and no copy of it could be kept (%1)</source>
        <translation>Der gespeicherte Fortschritt konnte nicht vollständig gelesen und keine Kopie davon angelegt werden (%1)</translation>
    </message>
    <message>
        <source>Saved progress could not be fully read. What could be read is kept, and a copy of the saved file is at %1.</source>
        <translation>Der gespeicherte Fortschritt konnte nicht vollständig gelesen werden. Was lesbar war, bleibt erhalten, und eine Kopie der gespeicherten Datei liegt unter %1.</translation>
    </message>
    <message>
        <source>Saved progress in %1 has grown past %2 MB, far more than the game itself keeps. Everything in it is kept, but saving takes longer.</source>
        <translation>Der gespeicherte Fortschritt in %1 ist größer als %2 MB geworden, weit mehr, als das Spiel selbst ablegt. Alles darin bleibt erhalten, aber das Speichern dauert länger.</translation>
    </message>
</context>
</TS>
