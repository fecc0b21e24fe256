<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>LifelineButtonState</name>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n left</numerusform>
            <numerusform>%n left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PartyHostScreen</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n player(s) joined</source>
        <translation>
            <numerusform>%n player has joined</numerusform>
            <numerusform>%n players have joined</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1.  %2 — %n point(s)</source>
        <translation>
            <numerusform>%1.  %2 — %n point</numerusform>
            <numerusform>%1.  %2 — %n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PartyPage</name>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n player</numerusform>
            <numerusform>%n players</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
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
            <numerusform>%n point in all</numerusform>
            <numerusform>%n points in all</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionsViewController</name>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizModeViewController</name>
    <message numerus="yes">
        <source>%n question(s) waiting to be answered right</source>
        <translation>
            <numerusform>%n question waiting to be answered right</numerusform>
            <numerusform>%n questions waiting to be answered right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n easy question(s) here: this mode needs %1</source>
        <translation>
            <numerusform>Only %n easy question here: this mode needs %1</numerusform>
            <numerusform>Only %n easy questions here: this mode needs %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n medium question(s) here: this mode needs %1</source>
        <translation>
            <numerusform>Only %n medium question here: this mode needs %1</numerusform>
            <numerusform>Only %n medium questions here: this mode needs %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n hard question(s) here: this mode needs %1</source>
        <translation>
            <numerusform>Only %n hard question here: this mode needs %1</numerusform>
            <numerusform>Only %n hard questions here: this mode needs %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s)</source>
        <translation>
            <numerusform>Level, %n question</numerusform>
            <numerusform>Level, %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s): too few to play, not available now</source>
        <translation>
            <numerusform>Level, %n question: too few to play, not available now</numerusform>
            <numerusform>Level, %n questions: too few to play, not available now</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoundMessages</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsViewController</name>
    <message numerus="yes">
        <source>%n round(s) · best %1</source>
        <translation>
            <numerusform>%n round · best %1</numerusform>
            <numerusform>%n rounds · best %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last %n %1 round(s): %2</source>
        <translation>
            <numerusform>Last %1 round: %2</numerusform>
            <numerusform>Last %n %1 rounds: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All categories: %1, %2, %n round(s) played, %3</source>
        <translation>
            <numerusform>All categories: %1, %2, %n round played, %3</numerusform>
            <numerusform>All categories: %1, %2, %n rounds played, %3</numerusform>
        </translation>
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
            <numerusform>%n player</numerusform>
            <numerusform>%n players</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TogetherSetupViewController</name>
    <message numerus="yes">
        <source>Level, %n question(s)</source>
        <translation>
            <numerusform>Level, %n question</numerusform>
            <numerusform>Level, %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s): too few for %1, not available now</source>
        <translation>
            <numerusform>Level, %n question: too few for %1, not available now</numerusform>
            <numerusform>Level, %n questions: too few for %1, not available now</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 players with %2 questions each need %3 questions; %n here</source>
        <translation>
            <numerusform>%1 players with %2 questions each need %3 questions; %n here</numerusform>
            <numerusform>%1 players with %2 questions each need %3 questions; %n here</numerusform>
        </translation>
    </message>
</context>
</TS>
