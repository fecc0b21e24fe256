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
</context>
</TS>
