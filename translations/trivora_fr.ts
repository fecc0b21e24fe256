<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CategoryDetails</name>
    <message>
        <source>Science &amp; Technology</source>
        <translation>Sciences et techniques</translation>
    </message>
    <message>
        <source>Explore the wonders of science and nature</source>
        <translation>Explore les merveilles de la science et de la nature</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>Journey through time and human civilization</source>
        <translation>Voyage à travers le temps et l&apos;histoire des civilisations</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Géographie</translation>
    </message>
    <message>
        <source>Discover places around the world</source>
        <translation>Découvre des lieux du monde entier</translation>
    </message>
    <message>
        <source>General Knowledge</source>
        <translation>Culture générale</translation>
    </message>
    <message>
        <source>Challenge yourself with a variety of general topics</source>
        <translation>Mets-toi au défi sur des sujets variés</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Challenge your sports expertise</source>
        <translation>Montre ce que tu sais du sport</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Divertissement</translation>
    </message>
    <message>
        <source>Test your pop culture knowledge</source>
        <translation>Teste ta culture pop</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Challenge yourself with trivia on songs, artists, and instruments</source>
        <translation>Des questions sur les chansons, les artistes et les instruments</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Littérature</translation>
    </message>
    <message>
        <source>Test your knowledge of books and authors</source>
        <translation>Teste tes connaissances sur les livres et les auteurs</translation>
    </message>
    <message>
        <source>Test your knowledge</source>
        <translation>Teste tes connaissances</translation>
    </message>
</context>
<context>
    <name>CategoryMenuScreen</name>
    <message>
        <source>Quiz Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Play Together</source>
        <translation>Jouer ensemble</translation>
    </message>
    <message>
        <source>2 to 6 players take turns on this device, every category</source>
        <translation>De 2 à 6 joueurs jouent à tour de rôle sur cet appareil, toutes catégories</translation>
    </message>
    <message>
        <source>2 to 6 players, one device, every category</source>
        <translation>De 2 à 6 joueurs, un appareil, toutes catégories</translation>
    </message>
    <message>
        <source>Host a Party</source>
        <translation>Organiser une fête</translation>
    </message>
    <message>
        <source>Players join from their phones&apos; browsers</source>
        <translation>Les joueurs rejoignent la fête depuis le navigateur de leur téléphone</translation>
    </message>
</context>
<context>
    <name>CategoryMenuViewController</name>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>answered of all questions</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Score %1, %2 of %3 answered</source>
        <translation>Score %1, %2 sur %3 répondues</translation>
    </message>
    <message>
        <source>%1/…</source>
        <comment>answered of questions still loading</comment>
        <translation>%1/…</translation>
    </message>
    <message>
        <source>Score %1, questions still loading</source>
        <translation>Score %1, questions en cours de chargement</translation>
    </message>
    <message>
        <source>Done: %1/%2</source>
        <translation>Terminé : %1/%2</translation>
    </message>
    <message>
        <source>Done, %1 of %2 right</source>
        <translation>Terminé, %1 bonnes réponses sur %2</translation>
    </message>
    <message>
        <source>Resume at question %1 of %2</source>
        <translation>Reprendre à la question %1 sur %2</translation>
    </message>
    <message>
        <source>Played on a later date already</source>
        <translation>Déjà joué à une date ultérieure</translation>
    </message>
    <message>
        <source>Waiting: 10 questions, 20 seconds each</source>
        <translation>À jouer : 10 questions, 20 secondes chacune</translation>
    </message>
    <message>
        <source>Streak %1 · Best %2</source>
        <translation>Série %1 · Record %2</translation>
    </message>
    <message>
        <source>dddd, MMMM d</source>
        <comment>the date of today&apos;s challenge</comment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>Daily Challenge</source>
        <translation>Défi du jour</translation>
    </message>
    <message>
        <source>%1. %2. Streak %3, best %4%5</source>
        <translation>%1. %2. Série %3, record %4%5</translation>
    </message>
    <message>
        <source>, not available now</source>
        <translation>, indisponible pour le moment</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DailyCalendar</name>
    <message>
        <source>Daily Challenge</source>
        <translation>Défi du jour</translation>
    </message>
</context>
<context>
    <name>DailyChallengeRow</name>
    <message>
        <source>Copy Result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Puts the result, without questions or answers, on the clipboard</source>
        <translation>Copie le résultat, sans questions ni réponses, dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>DailyRecords</name>
    <message>
        <source>Trivora Daily %1 · %2/%3 · streak %4
%5</source>
        <translation>Défi du jour Trivora %1 · %2/%3 · série %4
%5</translation>
    </message>
</context>
<context>
    <name>ExpertAnalysisPanel</name>
    <message>
        <source>Got it!</source>
        <translation>Compris&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ExpertAnalysisView</name>
    <message>
        <source>Expert Analysis</source>
        <translation>Analyse de l&apos;expert</translation>
    </message>
    <message>
        <source>Based on scientific principles and current research data</source>
        <translation>Selon les principes scientifiques et les données de recherche actuelles</translation>
    </message>
    <message>
        <source>Considering historical records and documented evidence</source>
        <translation>Au vu des archives historiques et des faits documentés</translation>
    </message>
    <message>
        <source>Looking at geographical data and regional patterns</source>
        <translation>Au vu des données géographiques et des tendances régionales</translation>
    </message>
    <message>
        <source>Based on sports statistics and tournament records</source>
        <translation>Selon les statistiques sportives et les résultats des tournois</translation>
    </message>
    <message>
        <source>Analyzing technological trends and industry standards</source>
        <translation>Après analyse des tendances technologiques et des normes du secteur</translation>
    </message>
    <message>
        <source>After careful analysis of the available information</source>
        <translation>Après une analyse attentive des informations disponibles</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <comment>option, its text: percentage</comment>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The expert suggests %1.</source>
        <translation>L&apos;expert suggère %1.</translation>
    </message>
</context>
<context>
    <name>HouseBannerAd</name>
    <message>
        <source>Try Rapid Fire</source>
        <translation>Essaie le Contre-la-montre</translation>
    </message>
    <message>
        <source>How many can you answer in 60 seconds?</source>
        <translation>Combien de réponses en 60 secondes&#xa0;?</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Pub</translation>
    </message>
</context>
<context>
    <name>HouseInterstitialScreen</name>
    <message>
        <source>Ad</source>
        <translation>Pub</translation>
    </message>
    <message>
        <source>Close advertisement</source>
        <translation>Fermer la publicité</translation>
    </message>
    <message>
        <source>Rapid Fire</source>
        <translation>Contre-la-montre</translation>
    </message>
    <message>
        <source>Sixty seconds, one category. How many questions can you get right?</source>
        <translation>Soixante secondes, une catégorie. Combien de bonnes réponses&#xa0;?</translation>
    </message>
    <message>
        <source>A house advertisement of the demo ad service</source>
        <translation>Une publicité maison du service publicitaire de démonstration</translation>
    </message>
</context>
<context>
    <name>LaunchOptions</name>
    <message>
        <source>Keep progress and lifeline counts in &lt;file&gt; instead of the default store (also TRIVORA_STORE).</source>
        <translation>Garder la progression et les jokers dans &lt;file&gt; au lieu du stockage par défaut (aussi TRIVORA_STORE).</translation>
    </message>
    <message>
        <source>Play the question bank and sounds in &lt;dir&gt;.</source>
        <translation>Jouer la banque de questions et les sons de &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Run as a phone or a tablet (default: phone).</source>
        <translation>Fonctionner comme un téléphone ou une tablette (par défaut&#xa0;: phone).</translation>
    </message>
    <message>
        <source>Light or dark colours (default: follow the system).</source>
        <translation>Couleurs claires ou sombres (par défaut&#xa0;: celles du système).</translation>
    </message>
    <message>
        <source>Where advertisements come from: offline (none load; the default) or demo (local house advertisements).</source>
        <translation>D&apos;où viennent les publicités&#xa0;: offline (aucune ne se charge&#xa0;; par défaut) ou demo (publicités maison locales).</translation>
    </message>
    <message>
        <source>Show every change at once: no slides, pulses or fades (default: as the desktop&apos;s animation setting says).</source>
        <translation>Montrer chaque changement aussitôt&#xa0;: ni glissement, ni pulsation, ni fondu (par défaut&#xa0;: selon le réglage des animations du bureau).</translation>
    </message>
    <message>
        <source>Print no debug lines (QT_LOGGING_RULES=&quot;trivora.game=false&quot; does the same).</source>
        <translation>N&apos;écrire aucune ligne de débogage (QT_LOGGING_RULES=&quot;trivora.game=false&quot; fait de même).</translation>
    </message>
    <message>
        <source>Speak this language for this run: en (English), de (Deutsch), es (Español) or fr (Français) (default: as chosen in the settings).</source>
        <translation>Utiliser cette langue pour cette session&#xa0;: en (English), de (Deutsch), es (Español) ou fr (Français) (par défaut&#xa0;: celle choisie dans les réglages).</translation>
    </message>
    <message>
        <source>Trivora: an offline trivia quiz in eight categories and four modes (Classic, Survival, Rapid Fire, Review Mistakes).</source>
        <translation>Trivora&#xa0;: un quiz hors ligne en huit catégories et quatre modes (Classique, Survie, Contre-la-montre, Revoir les erreurs).</translation>
    </message>
    <message>
        <source>Open straight into the lobby of a party of all categories (players join from their phones&apos; browsers).</source>
        <translation>Ouvrir directement le salon d&apos;une fête de toutes les catégories (les joueurs la rejoignent depuis le navigateur de leur téléphone).</translation>
    </message>
    <message>
        <source>The party&apos;s port (default: 0, the system chooses).</source>
        <translation>Le port de la fête (par défaut&#xa0;: 0, le système le choisit).</translation>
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
        <translation>Double
chance</translation>
    </message>
    <message>
        <source>Expert
Opinion</source>
        <translation>Avis
d&apos;expert</translation>
    </message>
</context>
<context>
    <name>LifelineButtonState</name>
    <message>
        <source>used</source>
        <translation>utilisé</translation>
    </message>
    <message>
        <source>not available now</source>
        <translation>indisponible pour le moment</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>encore %n</numerusform>
            <numerusform>encore %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NextButton</name>
    <message>
        <source>Next Question</source>
        <translation>Question suivante</translation>
    </message>
</context>
<context>
    <name>OptionButtonModel</name>
    <message>
        <source>correct</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong, your answer</source>
        <translation>fausse, ta réponse</translation>
    </message>
    <message>
        <source>eliminated</source>
        <translation>éliminée</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong, your answer</source>
        <translation>Fausse, ta réponse</translation>
    </message>
</context>
<context>
    <name>PartyHostScreen</name>
    <message>
        <source>Final Results</source>
        <translation>Résultats finaux</translation>
    </message>
    <message>
        <source>Trivora Party · %1</source>
        <translation>Fête Trivora · %1</translation>
    </message>
    <message>
        <source>Join on your phone&apos;s browser at</source>
        <translation>Rejoins la fête depuis le navigateur de ton téléphone à l&apos;adresse</translation>
    </message>
    <message>
        <source>The party cannot be opened on this network.</source>
        <translation>Impossible d&apos;ouvrir la fête sur ce réseau.</translation>
    </message>
    <message>
        <source>Join address %1</source>
        <translation>Adresse pour rejoindre %1</translation>
    </message>
    <message>
        <source>Room code</source>
        <translation>Code du salon</translation>
    </message>
    <message>
        <source>Room code %1</source>
        <translation>Code du salon %1</translation>
    </message>
    <message>
        <source>QR code of the join link</source>
        <translation>Code QR du lien pour rejoindre</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>Time per question</source>
        <translation>Temps par question</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for players…</source>
        <translation>En attente des joueurs…</translation>
    </message>
    <message numerus="yes">
        <source>%n player(s) joined</source>
        <translation>
            <numerusform>%n joueur a rejoint la fête</numerusform>
            <numerusform>%n joueurs ont rejoint la fête</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <translation>
            <numerusform>encore %n seconde</numerusform>
            <numerusform>encore %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 answered</source>
        <translation>%1 sur %2 ont répondu</translation>
    </message>
    <message>
        <source>, right answer</source>
        <translation>, bonne réponse</translation>
    </message>
    <message>
        <source>, chosen by %1</source>
        <translation>, choisie par %1</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Skip Countdown</source>
        <translation>Passer le compte à rebours</translation>
    </message>
    <message>
        <source>Top Five</source>
        <translation>Top 5</translation>
    </message>
    <message>
        <source>End Party</source>
        <translation>Terminer la fête</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Podium</translation>
    </message>
    <message>
        <source>Top Five after question %1</source>
        <translation>Top 5 après la question %1</translation>
    </message>
    <message numerus="yes">
        <source>%1.  %2 — %n point(s)</source>
        <translation>
            <numerusform>%1.  %2 — %n point</numerusform>
            <numerusform>%1.  %2 — %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Full ranking</source>
        <translation>Classement complet</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
</context>
<context>
    <name>PartyHostViewController</name>
    <message>
        <source>All Categories</source>
        <translation>Toutes les catégories</translation>
    </message>
</context>
<context>
    <name>PartyPage</name>
    <message>
        <source>Trivora Party</source>
        <translation>Fête Trivora</translation>
    </message>
    <message>
        <source>Join the quiz</source>
        <translation>Rejoins le quiz</translation>
    </message>
    <message>
        <source>Room code</source>
        <translation>Code du salon</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>You&apos;re in!</source>
        <translation>Tu es dans la partie !</translation>
    </message>
    <message>
        <source>Waiting for the host to start.</source>
        <translation>En attente du lancement par l'hôte.</translation>
    </message>
    <message>
        <source>Answer locked in</source>
        <translation>Réponse validée</translation>
    </message>
    <message>
        <source>The party is over</source>
        <translation>La fête est finie</translation>
    </message>
    <message>
        <source>%1 · room %2</source>
        <translation>%1 · salon %2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>Place %1 of %2</source>
        <translation>Place : %1 sur %2</translation>
    </message>
    <message>
        <source>Time&apos;s up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Juste !</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>The answer: %1</source>
        <translation>La réponse : %1</translation>
    </message>
    <message>
        <source>The party is over. %1 with %2.</source>
        <translation>La fête est finie. %1 avec %2.</translation>
    </message>
    <message>
        <source>You were removed</source>
        <translation>Tu as été retiré</translation>
    </message>
    <message>
        <source>The host removed you from the party.</source>
        <translation>L'hôte t'a retiré de la fête.</translation>
    </message>
    <message>
        <source>The party has ended</source>
        <translation>La fête est terminée</translation>
    </message>
    <message>
        <source>Thanks for playing!</source>
        <translation>Merci d'avoir joué !</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Un problème est survenu.</translation>
    </message>
    <message>
        <source>The room code has 4 letters.</source>
        <translation>Le code du salon compte 4 lettres.</translation>
    </message>
    <message>
        <source>Type a name.</source>
        <translation>Saisis un nom.</translation>
    </message>
    <message>
        <source>Too many messages: wait a moment.</source>
        <translation>Trop de messages : attends un instant.</translation>
    </message>
    <message>
        <source>There is no room with that code here.</source>
        <translation>Aucun salon ne porte ce code ici.</translation>
    </message>
    <message>
        <source>The room is full.</source>
        <translation>Le salon est complet.</translation>
    </message>
    <message>
        <source>The room takes no more players.</source>
        <translation>Le salon n'accepte plus de joueurs.</translation>
    </message>
    <message>
        <source>That name is taken: choose another.</source>
        <translation>Ce nom est déjà pris : choisis-en un autre.</translation>
    </message>
    <message>
        <source>Time was up: the answer earns nothing.</source>
        <translation>Le temps était écoulé : la réponse ne rapporte rien.</translation>
    </message>
    <message>
        <source>Your answer is locked in already.</source>
        <translation>Ta réponse est déjà validée.</translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n joueur</numerusform>
            <numerusform>%n joueurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <translation>
            <numerusform>encore %n seconde</numerusform>
            <numerusform>encore %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n point(s)</source>
        <translation>
            <numerusform>+%n point</numerusform>
            <numerusform>+%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Plus %n point(s)</source>
        <translation>
            <numerusform>Plus %n point</numerusform>
            <numerusform>Plus %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) in all</source>
        <translation>
            <numerusform>%n point au total</numerusform>
            <numerusform>%n points au total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionsScreen</name>
    <message>
        <source>Hand the device over. The question shows once its player is ready.</source>
        <translation>Passe l'appareil. La question s'affiche dès que le joueur est prêt.</translation>
    </message>
    <message>
        <source>I&apos;m Ready</source>
        <translation>C'est parti !</translation>
    </message>
</context>
<context>
    <name>QuestionsViewController</name>
    <message>
        <source>Science</source>
        <translation>Sciences</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Géographie</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Divertissement</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Littérature</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Catégorie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>question of all questions</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>Voir le résultat</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Question suivante</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <translation>
            <numerusform>encore %n seconde</numerusform>
            <numerusform>encore %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>End this round?</source>
        <translation>Terminer cette partie&#xa0;?</translation>
    </message>
    <message>
        <source>This round&apos;s answers and score won&apos;t be kept.</source>
        <translation>Les réponses et le score de cette partie ne seront pas conservés.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>End Round</source>
        <translation>Terminer la partie</translation>
    </message>
    <message>
        <source>Wrong. One more try.</source>
        <translation>Faux. Encore un essai.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Correct&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Faux, la réponse est %1</translation>
    </message>
    <message>
        <source>option %1</source>
        <translation>réponse %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of options</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>50:50 removed %1.</source>
        <translation>Le 50:50 a retiré %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player&apos;s name and score</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Play Together</source>
        <translation>Jouer ensemble</translation>
    </message>
    <message>
        <source>Pass to %1</source>
        <translation>Passe à %1</translation>
    </message>
    <message>
        <source>%1. %2: %3 right, %4 points</source>
        <translation>%1. %2 : %3 justes, %4 points</translation>
    </message>
    <message>
        <source>🏆 Results</source>
        <translation>🏆 Résultats</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Time&apos;s up</source>
        <translation>Temps écoulé</translation>
    </message>
</context>
<context>
    <name>QuizModeScreen</name>
    <message>
        <source>Select Mode</source>
        <translation>Choisis un mode</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Survival and Rapid Fire questions</source>
        <translation>Questions en Survie et Contre-la-montre</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Dans l&apos;ordre</translation>
    </message>
    <message>
        <source>Order, from question 1</source>
        <translation>Ordre, à partir de la question 1</translation>
    </message>
    <message>
        <source>Shuffled</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Order, new each round</source>
        <translation>Ordre, nouveau à chaque partie</translation>
    </message>
    <message>
        <source>Host a Party</source>
        <translation>Organiser une fête</translation>
    </message>
</context>
<context>
    <name>QuizModeViewController</name>
    <message>
        <source>No mistakes to review</source>
        <translation>Aucune erreur à revoir</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) waiting to be answered right</source>
        <translation>
            <numerusform>%n question attend la bonne réponse</numerusform>
            <numerusform>%n questions attendent la bonne réponse</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, not available now</source>
        <translation>%1, indisponible pour le moment</translation>
    </message>
    <message>
        <source>Any</source>
        <comment>level</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>level</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>level</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>level</comment>
        <translation>Difficile</translation>
    </message>
    <message numerus="yes">
        <source>Only %n easy question(s) here: this mode needs %1</source>
        <translation>
            <numerusform>Seulement %n question facile ici : ce mode en demande %1</numerusform>
            <numerusform>Seulement %n questions faciles ici : ce mode en demande %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n medium question(s) here: this mode needs %1</source>
        <translation>
            <numerusform>Seulement %n question de niveau moyen ici : ce mode en demande %1</numerusform>
            <numerusform>Seulement %n questions de niveau moyen ici : ce mode en demande %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n hard question(s) here: this mode needs %1</source>
        <translation>
            <numerusform>Seulement %n question difficile ici : ce mode en demande %1</numerusform>
            <numerusform>Seulement %n questions difficiles ici : ce mode en demande %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s)</source>
        <translation>
            <numerusform>Niveau, %n question</numerusform>
            <numerusform>Niveau, %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s): too few to play, not available now</source>
        <translation>
            <numerusform>Niveau, %n question : trop peu pour jouer, indisponible pour le moment</numerusform>
            <numerusform>Niveau, %n questions : trop peu pour jouer, indisponible pour le moment</numerusform>
        </translation>
    </message>
    <message>
        <source>2 to 6 players take turns on this device</source>
        <translation>De 2 à 6 joueurs jouent à tour de rôle sur cet appareil</translation>
    </message>
    <message>
        <source>Play Together</source>
        <translation>Jouer ensemble</translation>
    </message>
</context>
<context>
    <name>RoundMessages</name>
    <message>
        <source>You survived %1!
Final Score: %2</source>
        <translation>Tu as survécu à %1&#xa0;!
Score final&#xa0;: %2</translation>
    </message>
    <message>
        <source>You answered %1
Final Score: %2</source>
        <translation>Tu as répondu à %1
Score final&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nice try!
%1</source>
        <translation>Bien essayé&#xa0;!
%1</translation>
    </message>
    <message>
        <source>%1
New best: %2!</source>
        <translation>%1
Nouveau record&#xa0;: %2&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>🎮 No More Questions Left!</source>
        <translation>🎮 Plus aucune question&#xa0;!</translation>
    </message>
    <message>
        <source>Final Score: %1

Would you like to play again?</source>
        <translation>Score final&#xa0;: %1

Veux-tu rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Category Completed</source>
        <translation>Catégorie terminée</translation>
    </message>
    <message>
        <source>Congratulations!

You&apos;ve completed all questions in this category!</source>
        <translation>Félicitations&#xa0;!

Tu as répondu à toutes les questions de cette catégorie&#xa0;!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>✅ All Mistakes Cleared!</source>
        <translation>✅ Toutes les erreurs sont corrigées&#xa0;!</translation>
    </message>
    <message>
        <source>Every question you missed in this category has been answered right.</source>
        <translation>Tu as maintenant bien répondu à chaque question ratée de cette catégorie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>🎮 Game Over!</source>
        <translation>🎮 Partie terminée&#xa0;!</translation>
    </message>
    <message>
        <source>🎯 Double Dip Activated!</source>
        <translation>🎯 Double chance activée&#xa0;!</translation>
    </message>
    <message>
        <source>You can now make two attempts at answering this question. If either attempt is correct, you&apos;ll score points!

Remaining: %1</source>
        <translation>Tu as maintenant deux essais pour répondre à cette question. Si l&apos;un des deux est juste, tu marques des points&#xa0;!

Il t&apos;en reste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Compris&#xa0;!</translation>
    </message>
    <message>
        <source>📅 Daily Challenge Done!</source>
        <translation>📅 Défi du jour terminé !</translation>
    </message>
    <message>
        <source>You got %1 of %2 right.
A new challenge comes tomorrow.</source>
        <translation>Tu as %1 bonnes réponses sur %2.
Un nouveau défi arrive demain.</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>RoundModes</name>
    <message>
        <source>Classic Mode</source>
        <translation>Mode classique</translation>
    </message>
    <message>
        <source>Answer questions at your own pace with lifelines</source>
        <translation>Réponds à ton rythme, avec des jokers</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Survival Mode</source>
        <translation>Mode survie</translation>
    </message>
    <message>
        <source>Continue until you get a question wrong</source>
        <translation>Continue jusqu&apos;à ta première erreur</translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>Survie</translation>
    </message>
    <message>
        <source>Rapid Fire</source>
        <translation>Contre-la-montre</translation>
    </message>
    <message>
        <source>Answer as many questions as possible in 60 seconds</source>
        <translation>Réponds au plus de questions possible en 60 secondes</translation>
    </message>
    <message>
        <source>Review Mistakes</source>
        <translation>Revoir les erreurs</translation>
    </message>
</context>
<context>
    <name>SceneDelegate</name>
    <message>
        <source>Saved Progress</source>
        <translation>Progression enregistrée</translation>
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
        <translation>Son</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Coupé</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Reset Progress</source>
        <translation>Réinitialiser la progression</translation>
    </message>
    <message>
        <source>Extra Time</source>
        <translation>Temps supplémentaire</translation>
    </message>
    <message>
        <source>Doubles every time limit, such as Rapid Fire&apos;s 60 seconds.</source>
        <translation>Double chaque limite de temps, comme les 60 secondes du Contre-la-montre.</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Noter l&apos;app</translation>
    </message>
    <message>
        <source>Top Apps</source>
        <translation>Meilleures apps</translation>
    </message>
    <message>
        <source>App Feedback</source>
        <translation>Avis sur l&apos;app</translation>
    </message>
    <message>
        <source>Mail Not Configured</source>
        <translation>Messagerie non configurée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This computer has no app store to rate Trivora in. Thank you for wanting to!</source>
        <translation>Cet ordinateur n&apos;a pas de boutique d&apos;apps où noter Trivora. Merci de l&apos;avoir voulu&#xa0;!</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Set by --appearance for this run.</source>
        <translation>Fixé par --appearance pour cette session.</translation>
    </message>
    <message>
        <source>System</source>
        <comment>language</comment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Set by --language for this run.</source>
        <translation>Fixée par --language pour cette session.</translation>
    </message>
    <message>
        <source>Reset Progress?</source>
        <translation>Réinitialiser la progression&#xa0;?</translation>
    </message>
    <message>
        <source>Every category&apos;s score and answered questions, your records and your mistakes to review will be cleared, and each lifeline refilled to %1. This can&apos;t be undone.</source>
        <translation>Le score de chaque catégorie, les questions auxquelles tu as répondu, tes records et tes erreurs à revoir seront effacés, et chaque joker remis à %1. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>This computer has no mail program set up. Write to us at %1: the address is copied, ready to paste.</source>
        <translation>Aucun logiciel de messagerie n&apos;est configuré sur cet ordinateur. Écris-nous à %1&#xa0;: l&apos;adresse est copiée, prête à être collée.</translation>
    </message>
    <message>
        <source>No sound device found</source>
        <translation>Aucun périphérique audio trouvé</translation>
    </message>
    <message>
        <source>Progress reset: every category starts again from its first question, and each lifeline has %1 uses.</source>
        <translation>Progression réinitialisée&#xa0;: chaque catégorie reprend à sa première question, et chaque joker a %1 utilisations.</translation>
    </message>
    <message>
        <source>This computer couldn&apos;t open the page. It is at %1</source>
        <translation>Cet ordinateur n&apos;a pas pu ouvrir la page. Elle se trouve à l&apos;adresse %1</translation>
    </message>
</context>
<context>
    <name>StatisticsScreen</name>
    <message>
        <source>No games yet</source>
        <translation>Aucune partie pour le moment</translation>
    </message>
    <message>
        <source>Play a round in any category: your accuracy, best runs and scores will show up here.</source>
        <translation>Joue une partie dans n&apos;importe quelle catégorie&#xa0;: ta précision, tes meilleures séries et tes scores apparaîtront ici.</translation>
    </message>
    <message>
        <source>All Categories</source>
        <translation>Toutes les catégories</translation>
    </message>
    <message>
        <source>Play Together</source>
        <translation>Jouer ensemble</translation>
    </message>
</context>
<context>
    <name>StatisticsViewController</name>
    <message>
        <source>no answers yet</source>
        <translation>aucune réponse pour le moment</translation>
    </message>
    <message>
        <source>accuracy %1 percent</source>
        <translation>précision %1 pour cent</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>best Survival, best Rapid Fire</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>best Survival score %1</source>
        <translation>record en Survie %1</translation>
    </message>
    <message>
        <source>no Survival round yet</source>
        <translation>aucune partie en Survie pour le moment</translation>
    </message>
    <message>
        <source>best Rapid Fire score %1</source>
        <translation>record en Contre-la-montre %1</translation>
    </message>
    <message>
        <source>no Rapid Fire round yet</source>
        <translation>aucune partie en Contre-la-montre pour le moment</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>answered of all questions</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No rounds yet</source>
        <translation>Aucune partie pour le moment</translation>
    </message>
    <message>
        <source>No %1 rounds yet</source>
        <translation>Aucune partie en mode %1 pour le moment</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s) · best %1</source>
        <translation>
            <numerusform>%n partie · record %1</numerusform>
            <numerusform>%n parties · record %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last %n %1 round(s): %2</source>
        <translation>
            <numerusform>Dernière partie en mode %1&#xa0;: %2</numerusform>
            <numerusform>Les %n dernières parties en mode %1&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the scores of a chart</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 scores</source>
        <translation>Scores en mode %1</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Best Survival score</source>
        <translation>Record en Survie</translation>
    </message>
    <message>
        <source>Best Rapid Fire score</source>
        <translation>Record en Contre-la-montre</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <comment>category: accuracy, answered, bests</comment>
        <translation>%1&#xa0;: %2, %3, %4</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Parties jouées</translation>
    </message>
    <message numerus="yes">
        <source>All categories: %1, %2, %n round(s) played, %3</source>
        <translation>
            <numerusform>Toutes les catégories&#xa0;: %1, %2, %n partie jouée, %3</numerusform>
            <numerusform>Toutes les catégories&#xa0;: %1, %2, %n parties jouées, %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 answered in any mode</source>
        <translation>%1 sur %2 répondues, tous modes confondus</translation>
    </message>
    <message>
        <source>Answered in any mode</source>
        <translation>Répondues (tous modes)</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the date of a party</comment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>no winner</source>
        <translation>aucun gagnant</translation>
    </message>
    <message>
        <source>won by %1</source>
        <translation>gagnée par %1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between winners&apos; names</comment>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4 (%5)</source>
        <translation>%1 · %2 · %3 · %4 (%5)</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n joueur</numerusform>
            <numerusform>%n joueurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak %1 · Best %2</source>
        <translation>Série %1 · Record %2</translation>
    </message>
    <message>
        <source>Daily Challenge: streak %1, best %2, %3 of the last %4 days played</source>
        <translation>Défi du jour : série %1, record %2, joué %3 des %4 derniers jours</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <comment>place, name and points of a player</comment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the date of a game and its players</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <comment>the date of a game</comment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>dddd, MMMM d</source>
        <comment>the date of a day in the calendar</comment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right</source>
        <translation>%1 : %2 sur %3 justes</translation>
    </message>
    <message>
        <source>%1: today, begun</source>
        <translation>%1 : aujourd&apos;hui, commencé</translation>
    </message>
    <message>
        <source>%1: today, waiting</source>
        <translation>%1 : aujourd&apos;hui, à jouer</translation>
    </message>
    <message>
        <source>%1: missed</source>
        <translation>%1 : manqué</translation>
    </message>
    <message>
        <source>Play Together, the last games: %1</source>
        <translation>Jouer ensemble, dernières parties : %1</translation>
    </message>
</context>
<context>
    <name>TogetherSetupScreen</name>
    <message>
        <source>Play Together</source>
        <translation>Jouer ensemble</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Remove player %1</source>
        <translation>Retirer le joueur %1</translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>Questions each</source>
        <translation>Questions par joueur</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>30 seconds a question</source>
        <translation>30 secondes par question</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>%1, not available now</source>
        <translation>%1, indisponible pour le moment</translation>
    </message>
</context>
<context>
    <name>TogetherSetupViewController</name>
    <message>
        <source>Any</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Every category</source>
        <translation>Toutes les catégories</translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s)</source>
        <translation>
            <numerusform>Niveau, %n question</numerusform>
            <numerusform>Niveau, %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s): too few for %1, not available now</source>
        <translation>
            <numerusform>Niveau, %n question : trop peu pour %1, indisponible pour le moment</numerusform>
            <numerusform>Niveau, %n questions : trop peu pour %1, indisponible pour le moment</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 players with %2 questions each need %3 questions; none here</source>
        <translation>%1 joueurs avec %2 questions chacun demandent %3 questions ; il n&apos;y en a aucune ici</translation>
    </message>
    <message numerus="yes">
        <source>%1 players with %2 questions each need %3 questions; %n here</source>
        <translation>
            <numerusform>%1 joueurs avec %2 questions chacun demandent %3 questions ; il n&apos;y en a que %n ici</numerusform>
            <numerusform>%1 joueurs avec %2 questions chacun demandent %3 questions ; il n&apos;y en a que %n ici</numerusform>
        </translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>Progress can&apos;t be saved: %1</source>
        <translation>Impossible d&apos;enregistrer la progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>impossible d&apos;écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>the disk holding %1 is read-only</source>
        <translation>le disque contenant %1 est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the game</source>
        <translation>elle a été enregistrée par une version plus récente du jeu</translation>
    </message>
    <message>
        <source>the saved progress could not be fully read and no copy of it could be kept (%1)</source>
        <translation>la progression enregistrée n&apos;a pas pu être lue entièrement ni copiée (%1)</translation>
    </message>
    <message>
        <source>Saved progress could not be fully read. What could be read is kept, and a copy of the saved file is at %1.</source>
        <translation>La progression enregistrée n&apos;a pas pu être lue entièrement. Ce qui a pu être lu est conservé, et une copie du fichier enregistré se trouve ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Saved progress in %1 has grown past %2 MB, far more than the game itself keeps. Everything in it is kept, but saving takes longer.</source>
        <translation>La progression enregistrée dans %1 dépasse %2 Mo, bien plus que ce que le jeu lui-même conserve. Tout y est gardé, mais l&apos;enregistrement prend plus de temps.</translation>
    </message>
</context>
</TS>
