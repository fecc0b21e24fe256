<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CategoryDetails</name>
    <message>
        <source>Science &amp; Technology</source>
        <translation>Ciencia y tecnología</translation>
    </message>
    <message>
        <source>Explore the wonders of science and nature</source>
        <translation>Explora las maravillas de la ciencia y la naturaleza</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Journey through time and human civilization</source>
        <translation>Viaja a través del tiempo y de la civilización humana</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Geografía</translation>
    </message>
    <message>
        <source>Discover places around the world</source>
        <translation>Descubre lugares de todo el mundo</translation>
    </message>
    <message>
        <source>General Knowledge</source>
        <translation>Cultura general</translation>
    </message>
    <message>
        <source>Challenge yourself with a variety of general topics</source>
        <translation>Ponte a prueba con temas de todo tipo</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>Challenge your sports expertise</source>
        <translation>Demuestra cuánto sabes de deporte</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entretenimiento</translation>
    </message>
    <message>
        <source>Test your pop culture knowledge</source>
        <translation>Pon a prueba lo que sabes de cultura pop</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Challenge yourself with trivia on songs, artists, and instruments</source>
        <translation>Preguntas sobre canciones, artistas e instrumentos</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Literatura</translation>
    </message>
    <message>
        <source>Test your knowledge of books and authors</source>
        <translation>Pon a prueba lo que sabes de libros y autores</translation>
    </message>
    <message>
        <source>Test your knowledge</source>
        <translation>Pon a prueba lo que sabes</translation>
    </message>
</context>
<context>
    <name>CategoryMenuScreen</name>
    <message>
        <source>Quiz Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Play Together</source>
        <translation>Jugar juntos</translation>
    </message>
    <message>
        <source>2 to 6 players take turns on this device, every category</source>
        <translation>De 2 a 6 jugadores se turnan en este dispositivo, todas las categorías</translation>
    </message>
    <message>
        <source>2 to 6 players, one device, every category</source>
        <translation>De 2 a 6 jugadores, un dispositivo, todas las categorías</translation>
    </message>
    <message>
        <source>Host a Party</source>
        <translation>Organizar una fiesta</translation>
    </message>
    <message>
        <source>Players join from their phones&apos; browsers</source>
        <translation>Los jugadores se unen desde el navegador de su móvil</translation>
    </message>
</context>
<context>
    <name>CategoryMenuViewController</name>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>answered of all questions</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Score %1, %2 of %3 answered</source>
        <translation>%1 puntos, %2 de %3 respondidas</translation>
    </message>
    <message>
        <source>%1/…</source>
        <comment>answered of questions still loading</comment>
        <translation>%1/…</translation>
    </message>
    <message>
        <source>Score %1, questions still loading</source>
        <translation>%1 puntos, preguntas aún cargando</translation>
    </message>
    <message>
        <source>Done: %1/%2</source>
        <translation>Hecho: %1/%2</translation>
    </message>
    <message>
        <source>Done, %1 of %2 right</source>
        <translation>Hecho, %1 de %2 acertadas</translation>
    </message>
    <message>
        <source>Resume at question %1 of %2</source>
        <translation>Sigue en la pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Played on a later date already</source>
        <translation>Ya jugado en una fecha posterior</translation>
    </message>
    <message>
        <source>Waiting: 10 questions, 20 seconds each</source>
        <translation>Te espera: 10 preguntas, 20 segundos cada una</translation>
    </message>
    <message>
        <source>Streak %1 · Best %2</source>
        <translation>Racha %1 · Mejor %2</translation>
    </message>
    <message>
        <source>dddd, MMMM d</source>
        <comment>the date of today&apos;s challenge</comment>
        <translation>dddd, d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>Daily Challenge</source>
        <translation>Desafío diario</translation>
    </message>
    <message>
        <source>%1. %2. Streak %3, best %4%5</source>
        <translation>%1. %2. Racha %3, mejor %4%5</translation>
    </message>
    <message>
        <source>, not available now</source>
        <translation>, no disponible ahora</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DailyCalendar</name>
    <message>
        <source>Daily Challenge</source>
        <translation>Desafío diario</translation>
    </message>
</context>
<context>
    <name>DailyChallengeRow</name>
    <message>
        <source>Copy Result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Puts the result, without questions or answers, on the clipboard</source>
        <translation>Copia el resultado, sin preguntas ni respuestas, en el portapapeles</translation>
    </message>
</context>
<context>
    <name>DailyRecords</name>
    <message>
        <source>Trivora Daily %1 · %2/%3 · streak %4
%5</source>
        <translation>Desafío diario de Trivora %1 · %2/%3 · racha %4
%5</translation>
    </message>
</context>
<context>
    <name>ExpertAnalysisPanel</name>
    <message>
        <source>Got it!</source>
        <translation>¡Entendido!</translation>
    </message>
</context>
<context>
    <name>ExpertAnalysisView</name>
    <message>
        <source>Expert Analysis</source>
        <translation>Análisis del experto</translation>
    </message>
    <message>
        <source>Based on scientific principles and current research data</source>
        <translation>Según principios científicos y datos de investigación actuales</translation>
    </message>
    <message>
        <source>Considering historical records and documented evidence</source>
        <translation>Teniendo en cuenta registros históricos y pruebas documentadas</translation>
    </message>
    <message>
        <source>Looking at geographical data and regional patterns</source>
        <translation>Según datos geográficos y patrones regionales</translation>
    </message>
    <message>
        <source>Based on sports statistics and tournament records</source>
        <translation>Según estadísticas deportivas y resultados de torneos</translation>
    </message>
    <message>
        <source>Analyzing technological trends and industry standards</source>
        <translation>Tras analizar tendencias tecnológicas y estándares del sector</translation>
    </message>
    <message>
        <source>After careful analysis of the available information</source>
        <translation>Tras un análisis detallado de la información disponible</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opción %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <comment>option, its text: percentage</comment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>The expert suggests %1.</source>
        <translation>El experto sugiere %1.</translation>
    </message>
</context>
<context>
    <name>HouseBannerAd</name>
    <message>
        <source>Try Rapid Fire</source>
        <translation>Prueba Contrarreloj</translation>
    </message>
    <message>
        <source>How many can you answer in 60 seconds?</source>
        <translation>¿Cuántas puedes responder en 60 segundos?</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Anuncio</translation>
    </message>
</context>
<context>
    <name>HouseInterstitialScreen</name>
    <message>
        <source>Ad</source>
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Close advertisement</source>
        <translation>Cerrar anuncio</translation>
    </message>
    <message>
        <source>Rapid Fire</source>
        <translation>Contrarreloj</translation>
    </message>
    <message>
        <source>Sixty seconds, one category. How many questions can you get right?</source>
        <translation>Sesenta segundos, una categoría. ¿Cuántas preguntas acertarás?</translation>
    </message>
    <message>
        <source>A house advertisement of the demo ad service</source>
        <translation>Un anuncio propio del servicio de anuncios de demostración</translation>
    </message>
</context>
<context>
    <name>LaunchOptions</name>
    <message>
        <source>Keep progress and lifeline counts in &lt;file&gt; instead of the default store (also TRIVORA_STORE).</source>
        <translation>Guardar el progreso y los comodines en &lt;file&gt; en lugar del almacén predeterminado (también TRIVORA_STORE).</translation>
    </message>
    <message>
        <source>Play the question bank and sounds in &lt;dir&gt;.</source>
        <translation>Jugar con el banco de preguntas y los sonidos de &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Run as a phone or a tablet (default: phone).</source>
        <translation>Funcionar como teléfono o como tableta (predeterminado: phone).</translation>
    </message>
    <message>
        <source>Light or dark colours (default: follow the system).</source>
        <translation>Colores claros u oscuros (predeterminado: los del sistema).</translation>
    </message>
    <message>
        <source>Where advertisements come from: offline (none load; the default) or demo (local house advertisements).</source>
        <translation>De dónde vienen los anuncios: offline (no se carga ninguno; predeterminado) o demo (anuncios propios locales).</translation>
    </message>
    <message>
        <source>Show every change at once: no slides, pulses or fades (default: as the desktop&apos;s animation setting says).</source>
        <translation>Mostrar cada cambio al instante: sin deslizamientos, pulsos ni fundidos (predeterminado: según el ajuste de animaciones del escritorio).</translation>
    </message>
    <message>
        <source>Print no debug lines (QT_LOGGING_RULES=&quot;trivora.game=false&quot; does the same).</source>
        <translation>No escribir líneas de depuración (QT_LOGGING_RULES=&quot;trivora.game=false&quot; hace lo mismo).</translation>
    </message>
    <message>
        <source>Speak this language for this run: en (English), de (Deutsch), es (Español) or fr (Français) (default: as chosen in the settings).</source>
        <translation>Usar este idioma en esta ejecución: en (English), de (Deutsch), es (Español) o fr (Français) (predeterminado: el elegido en los ajustes).</translation>
    </message>
    <message>
        <source>Trivora: an offline trivia quiz in eight categories and four modes (Classic, Survival, Rapid Fire, Review Mistakes).</source>
        <translation>Trivora: un juego de preguntas sin conexión con ocho categorías y cuatro modos (Clásico, Supervivencia, Contrarreloj, Repasar errores).</translation>
    </message>
    <message>
        <source>Open straight into the lobby of a party of all categories (players join from their phones&apos; browsers).</source>
        <translation>Abrir directamente la sala de una fiesta de todas las categorías (los jugadores se unen desde el navegador de su móvil).</translation>
    </message>
    <message>
        <source>The party&apos;s port (default: 0, the system chooses).</source>
        <translation>El puerto de la fiesta (por defecto: 0, lo elige el sistema).</translation>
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
        <translation>Doble
intento</translation>
    </message>
    <message>
        <source>Expert
Opinion</source>
        <translation>Opinión
experta</translation>
    </message>
</context>
<context>
    <name>LifelineButtonState</name>
    <message>
        <source>used</source>
        <translation>usado</translation>
    </message>
    <message>
        <source>not available now</source>
        <translation>no disponible ahora</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>queda %n</numerusform>
            <numerusform>quedan %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NextButton</name>
    <message>
        <source>Next Question</source>
        <translation>Siguiente pregunta</translation>
    </message>
</context>
<context>
    <name>OptionButtonModel</name>
    <message>
        <source>correct</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>wrong, your answer</source>
        <translation>incorrecta, tu respuesta</translation>
    </message>
    <message>
        <source>eliminated</source>
        <translation>descartada</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Wrong, your answer</source>
        <translation>Incorrecta, tu respuesta</translation>
    </message>
</context>
<context>
    <name>PartyHostScreen</name>
    <message>
        <source>Final Results</source>
        <translation>Resultados finales</translation>
    </message>
    <message>
        <source>Trivora Party · %1</source>
        <translation>Fiesta Trivora · %1</translation>
    </message>
    <message>
        <source>Join on your phone&apos;s browser at</source>
        <translation>Únete desde el navegador de tu móvil en</translation>
    </message>
    <message>
        <source>The party cannot be opened on this network.</source>
        <translation>No se puede abrir la fiesta en esta red.</translation>
    </message>
    <message>
        <source>Join address %1</source>
        <translation>Dirección para unirse %1</translation>
    </message>
    <message>
        <source>Room code</source>
        <translation>Código de sala</translation>
    </message>
    <message>
        <source>Room code %1</source>
        <translation>Código de sala %1</translation>
    </message>
    <message>
        <source>QR code of the join link</source>
        <translation>Código QR del enlace para unirse</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>Time per question</source>
        <translation>Tiempo por pregunta</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for players…</source>
        <translation>Esperando jugadores…</translation>
    </message>
    <message numerus="yes">
        <source>%n player(s) joined</source>
        <translation>
            <numerusform>Se ha unido %n jugador</numerusform>
            <numerusform>Se han unido %n jugadores</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar a %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <translation>
            <numerusform>queda %n segundo</numerusform>
            <numerusform>quedan %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 answered</source>
        <translation>%1 de %2 han respondido</translation>
    </message>
    <message>
        <source>, right answer</source>
        <translation>, respuesta correcta</translation>
    </message>
    <message>
        <source>, chosen by %1</source>
        <translation>, elegida por %1</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Skip Countdown</source>
        <translation>Saltar la cuenta atrás</translation>
    </message>
    <message>
        <source>Top Five</source>
        <translation>Los cinco mejores</translation>
    </message>
    <message>
        <source>End Party</source>
        <translation>Terminar la fiesta</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Podio</translation>
    </message>
    <message>
        <source>Top Five after question %1</source>
        <translation>Los cinco mejores tras la pregunta %1</translation>
    </message>
    <message numerus="yes">
        <source>%1.  %2 — %n point(s)</source>
        <translation>
            <numerusform>%1.  %2 — %n punto</numerusform>
            <numerusform>%1.  %2 — %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Full ranking</source>
        <translation>Clasificación completa</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Siguiente pregunta</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jugar otra vez</translation>
    </message>
</context>
<context>
    <name>PartyHostViewController</name>
    <message>
        <source>All Categories</source>
        <translation>Todas las categorías</translation>
    </message>
</context>
<context>
    <name>PartyPage</name>
    <message>
        <source>Trivora Party</source>
        <translation>Fiesta Trivora</translation>
    </message>
    <message>
        <source>Join the quiz</source>
        <translation>Únete al juego</translation>
    </message>
    <message>
        <source>Room code</source>
        <translation>Código de sala</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>You&apos;re in!</source>
        <translation>¡Ya estás dentro!</translation>
    </message>
    <message>
        <source>Waiting for the host to start.</source>
        <translation>Esperando a que el anfitrión empiece.</translation>
    </message>
    <message>
        <source>Answer locked in</source>
        <translation>Respuesta registrada</translation>
    </message>
    <message>
        <source>The party is over</source>
        <translation>La fiesta ha terminado</translation>
    </message>
    <message>
        <source>%1 · room %2</source>
        <translation>%1 · sala %2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Place %1 of %2</source>
        <translation>Puesto %1 de %2</translation>
    </message>
    <message>
        <source>Time&apos;s up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>The answer: %1</source>
        <translation>La respuesta: %1</translation>
    </message>
    <message>
        <source>The party is over. %1 with %2.</source>
        <translation>La fiesta ha terminado. %1 con %2.</translation>
    </message>
    <message>
        <source>You were removed</source>
        <translation>Te han quitado</translation>
    </message>
    <message>
        <source>The host removed you from the party.</source>
        <translation>El anfitrión te ha quitado de la fiesta.</translation>
    </message>
    <message>
        <source>The party has ended</source>
        <translation>La fiesta ha terminado</translation>
    </message>
    <message>
        <source>Thanks for playing!</source>
        <translation>¡Gracias por jugar!</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Algo ha salido mal.</translation>
    </message>
    <message>
        <source>The room code has 4 letters.</source>
        <translation>El código de sala tiene 4 letras.</translation>
    </message>
    <message>
        <source>Type a name.</source>
        <translation>Escribe un nombre.</translation>
    </message>
    <message>
        <source>Too many messages: wait a moment.</source>
        <translation>Demasiados mensajes: espera un momento.</translation>
    </message>
    <message>
        <source>There is no room with that code here.</source>
        <translation>Aquí no hay ninguna sala con ese código.</translation>
    </message>
    <message>
        <source>The room is full.</source>
        <translation>La sala está llena.</translation>
    </message>
    <message>
        <source>The room takes no more players.</source>
        <translation>La sala ya no admite más jugadores.</translation>
    </message>
    <message>
        <source>That name is taken: choose another.</source>
        <translation>Ese nombre ya está cogido: elige otro.</translation>
    </message>
    <message>
        <source>Time was up: the answer earns nothing.</source>
        <translation>Se acabó el tiempo: la respuesta no suma nada.</translation>
    </message>
    <message>
        <source>Your answer is locked in already.</source>
        <translation>Tu respuesta ya está registrada.</translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n jugador</numerusform>
            <numerusform>%n jugadores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <translation>
            <numerusform>queda %n segundo</numerusform>
            <numerusform>quedan %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n point(s)</source>
        <translation>
            <numerusform>+%n punto</numerusform>
            <numerusform>+%n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Plus %n point(s)</source>
        <translation>
            <numerusform>Más %n punto</numerusform>
            <numerusform>Más %n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) in all</source>
        <translation>
            <numerusform>%n punto en total</numerusform>
            <numerusform>%n puntos en total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionsScreen</name>
    <message>
        <source>Hand the device over. The question shows once its player is ready.</source>
        <translation>Pasa el dispositivo. La pregunta aparecerá cuando el jugador esté listo.</translation>
    </message>
    <message>
        <source>I&apos;m Ready</source>
        <translation>¡Listo!</translation>
    </message>
</context>
<context>
    <name>QuestionsViewController</name>
    <message>
        <source>Science</source>
        <translation>Ciencia</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Geografía</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entretenimiento</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Literatura</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categoría: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>question of all questions</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Show Result</source>
        <translation>Ver resultado</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Siguiente pregunta</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <translation>
            <numerusform>queda %n segundo</numerusform>
            <numerusform>quedan %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>End this round?</source>
        <translation>¿Terminar esta ronda?</translation>
    </message>
    <message>
        <source>This round&apos;s answers and score won&apos;t be kept.</source>
        <translation>No se guardarán las respuestas ni los puntos de esta ronda.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>End Round</source>
        <translation>Terminar ronda</translation>
    </message>
    <message>
        <source>Wrong. One more try.</source>
        <translation>Incorrecto. Tienes otro intento.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Incorrecto, la respuesta es %1</translation>
    </message>
    <message>
        <source>option %1</source>
        <translation>opción %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of options</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>50:50 removed %1.</source>
        <translation>El 50:50 eliminó %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player&apos;s name and score</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Play Together</source>
        <translation>Jugar juntos</translation>
    </message>
    <message>
        <source>Pass to %1</source>
        <translation>Pásalo a %1</translation>
    </message>
    <message>
        <source>%1. %2: %3 right, %4 points</source>
        <translation>%1. %2: %3 aciertos, %4 puntos</translation>
    </message>
    <message>
        <source>🏆 Results</source>
        <translation>🏆 Resultados</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Time&apos;s up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
</context>
<context>
    <name>QuizModeScreen</name>
    <message>
        <source>Select Mode</source>
        <translation>Elige un modo</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Survival and Rapid Fire questions</source>
        <translation>Preguntas de Supervivencia y Contrarreloj</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Order, from question 1</source>
        <translation>Orden, desde la pregunta 1</translation>
    </message>
    <message>
        <source>Shuffled</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Order, new each round</source>
        <translation>Orden, nuevo en cada ronda</translation>
    </message>
    <message>
        <source>Host a Party</source>
        <translation>Organizar una fiesta</translation>
    </message>
</context>
<context>
    <name>QuizModeViewController</name>
    <message>
        <source>No mistakes to review</source>
        <translation>No hay errores que repasar</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) waiting to be answered right</source>
        <translation>
            <numerusform>%n pregunta pendiente de acertar</numerusform>
            <numerusform>%n preguntas pendientes de acertar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, not available now</source>
        <translation>%1, no disponible ahora</translation>
    </message>
    <message>
        <source>Any</source>
        <comment>level</comment>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>level</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>level</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>level</comment>
        <translation>Difícil</translation>
    </message>
    <message numerus="yes">
        <source>Only %n easy question(s) here: this mode needs %1</source>
        <translation>
            <numerusform>Solo hay %n pregunta fácil: este modo necesita %1</numerusform>
            <numerusform>Solo hay %n preguntas fáciles: este modo necesita %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n medium question(s) here: this mode needs %1</source>
        <translation>
            <numerusform>Solo hay %n pregunta de nivel medio: este modo necesita %1</numerusform>
            <numerusform>Solo hay %n preguntas de nivel medio: este modo necesita %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n hard question(s) here: this mode needs %1</source>
        <translation>
            <numerusform>Solo hay %n pregunta difícil: este modo necesita %1</numerusform>
            <numerusform>Solo hay %n preguntas difíciles: este modo necesita %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s)</source>
        <translation>
            <numerusform>Nivel, %n pregunta</numerusform>
            <numerusform>Nivel, %n preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s): too few to play, not available now</source>
        <translation>
            <numerusform>Nivel, %n pregunta: muy pocas para jugar, no disponible ahora</numerusform>
            <numerusform>Nivel, %n preguntas: muy pocas para jugar, no disponible ahora</numerusform>
        </translation>
    </message>
    <message>
        <source>2 to 6 players take turns on this device</source>
        <translation>De 2 a 6 jugadores se turnan en este dispositivo</translation>
    </message>
    <message>
        <source>Play Together</source>
        <translation>Jugar juntos</translation>
    </message>
</context>
<context>
    <name>RoundMessages</name>
    <message>
        <source>You survived %1!
Final Score: %2</source>
        <translation>¡Has sobrevivido a %1!
Puntuación final: %2</translation>
    </message>
    <message>
        <source>You answered %1
Final Score: %2</source>
        <translation>Has respondido %1
Puntuación final: %2</translation>
    </message>
    <message>
        <source>Nice try!
%1</source>
        <translation>¡Buen intento!
%1</translation>
    </message>
    <message>
        <source>%1
New best: %2!</source>
        <translation>%1
¡Nuevo récord: %2!</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>🎮 No More Questions Left!</source>
        <translation>🎮 ¡No quedan más preguntas!</translation>
    </message>
    <message>
        <source>Final Score: %1

Would you like to play again?</source>
        <translation>Puntuación final: %1

¿Quieres volver a jugar?</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Category Completed</source>
        <translation>Categoría completada</translation>
    </message>
    <message>
        <source>Congratulations!

You&apos;ve completed all questions in this category!</source>
        <translation>¡Enhorabuena!

¡Has completado todas las preguntas de esta categoría!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>✅ All Mistakes Cleared!</source>
        <translation>✅ ¡Todos los errores corregidos!</translation>
    </message>
    <message>
        <source>Every question you missed in this category has been answered right.</source>
        <translation>Ya has acertado todas las preguntas que habías fallado en esta categoría.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>🎮 Game Over!</source>
        <translation>🎮 ¡Fin de la partida!</translation>
    </message>
    <message>
        <source>🎯 Double Dip Activated!</source>
        <translation>🎯 ¡Doble intento activado!</translation>
    </message>
    <message>
        <source>You can now make two attempts at answering this question. If either attempt is correct, you&apos;ll score points!

Remaining: %1</source>
        <translation>Ahora tienes dos intentos para responder a esta pregunta. Si aciertas en cualquiera de ellos, ¡sumas puntos!

Te quedan: %1</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>¡Entendido!</translation>
    </message>
    <message>
        <source>📅 Daily Challenge Done!</source>
        <translation>📅 ¡Desafío diario completado!</translation>
    </message>
    <message>
        <source>You got %1 of %2 right.
A new challenge comes tomorrow.</source>
        <translation>Has acertado %1 de %2.
Mañana llega un nuevo desafío.</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>RoundModes</name>
    <message>
        <source>Classic Mode</source>
        <translation>Modo clásico</translation>
    </message>
    <message>
        <source>Answer questions at your own pace with lifelines</source>
        <translation>Responde a tu ritmo, con comodines</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Survival Mode</source>
        <translation>Modo supervivencia</translation>
    </message>
    <message>
        <source>Continue until you get a question wrong</source>
        <translation>Sigue hasta que falles una pregunta</translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>Supervivencia</translation>
    </message>
    <message>
        <source>Rapid Fire</source>
        <translation>Contrarreloj</translation>
    </message>
    <message>
        <source>Answer as many questions as possible in 60 seconds</source>
        <translation>Responde todas las preguntas que puedas en 60 segundos</translation>
    </message>
    <message>
        <source>Review Mistakes</source>
        <translation>Repasar errores</translation>
    </message>
</context>
<context>
    <name>SceneDelegate</name>
    <message>
        <source>Saved Progress</source>
        <translation>Progreso guardado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Reset Progress</source>
        <translation>Restablecer progreso</translation>
    </message>
    <message>
        <source>Extra Time</source>
        <translation>Tiempo extra</translation>
    </message>
    <message>
        <source>Doubles every time limit, such as Rapid Fire&apos;s 60 seconds.</source>
        <translation>Duplica cada límite de tiempo, como los 60 segundos de Contrarreloj.</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Valorar la app</translation>
    </message>
    <message>
        <source>Top Apps</source>
        <translation>Apps destacadas</translation>
    </message>
    <message>
        <source>App Feedback</source>
        <translation>Comentarios sobre la app</translation>
    </message>
    <message>
        <source>Mail Not Configured</source>
        <translation>Correo no configurado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>This computer has no app store to rate Trivora in. Thank you for wanting to!</source>
        <translation>Este ordenador no tiene ninguna tienda de apps donde valorar Trivora. ¡Gracias por querer hacerlo!</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Set by --appearance for this run.</source>
        <translation>Fijado por --appearance en esta ejecución.</translation>
    </message>
    <message>
        <source>System</source>
        <comment>language</comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Set by --language for this run.</source>
        <translation>Fijado por --language en esta ejecución.</translation>
    </message>
    <message>
        <source>Reset Progress?</source>
        <translation>¿Restablecer el progreso?</translation>
    </message>
    <message>
        <source>Every category&apos;s score and answered questions, your records and your mistakes to review will be cleared, and each lifeline refilled to %1. This can&apos;t be undone.</source>
        <translation>Se borrarán los puntos y las preguntas respondidas de cada categoría, tus récords y los errores por repasar, y cada comodín volverá a %1. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>This computer has no mail program set up. Write to us at %1: the address is copied, ready to paste.</source>
        <translation>Este ordenador no tiene configurado ningún programa de correo. Escríbenos a %1: la dirección está copiada, lista para pegar.</translation>
    </message>
    <message>
        <source>No sound device found</source>
        <translation>No se ha encontrado ningún dispositivo de sonido</translation>
    </message>
    <message>
        <source>Progress reset: every category starts again from its first question, and each lifeline has %1 uses.</source>
        <translation>Progreso restablecido: cada categoría vuelve a empezar por su primera pregunta y cada comodín tiene %1 usos.</translation>
    </message>
    <message>
        <source>This computer couldn&apos;t open the page. It is at %1</source>
        <translation>Este ordenador no ha podido abrir la página. Está en %1</translation>
    </message>
</context>
<context>
    <name>StatisticsScreen</name>
    <message>
        <source>No games yet</source>
        <translation>Aún no hay partidas</translation>
    </message>
    <message>
        <source>Play a round in any category: your accuracy, best runs and scores will show up here.</source>
        <translation>Juega una ronda en cualquier categoría: aquí verás tu porcentaje de aciertos, tus mejores rachas y tus puntos.</translation>
    </message>
    <message>
        <source>All Categories</source>
        <translation>Todas las categorías</translation>
    </message>
    <message>
        <source>Play Together</source>
        <translation>Jugar juntos</translation>
    </message>
</context>
<context>
    <name>StatisticsViewController</name>
    <message>
        <source>no answers yet</source>
        <translation>aún no hay respuestas</translation>
    </message>
    <message>
        <source>accuracy %1 percent</source>
        <translation>aciertos %1 por ciento</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>best Survival, best Rapid Fire</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>best Survival score %1</source>
        <translation>récord en Supervivencia %1</translation>
    </message>
    <message>
        <source>no Survival round yet</source>
        <translation>aún sin rondas de Supervivencia</translation>
    </message>
    <message>
        <source>best Rapid Fire score %1</source>
        <translation>récord en Contrarreloj %1</translation>
    </message>
    <message>
        <source>no Rapid Fire round yet</source>
        <translation>aún sin rondas de Contrarreloj</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>answered of all questions</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No rounds yet</source>
        <translation>Aún no hay rondas</translation>
    </message>
    <message>
        <source>No %1 rounds yet</source>
        <translation>Aún no hay rondas en modo %1</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s) · best %1</source>
        <translation>
            <numerusform>%n ronda · récord %1</numerusform>
            <numerusform>%n rondas · récord %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last %n %1 round(s): %2</source>
        <translation>
            <numerusform>Última ronda en modo %1: %2</numerusform>
            <numerusform>Últimas %n rondas en modo %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the scores of a chart</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 scores</source>
        <translation>Puntos en modo %1</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Best Survival score</source>
        <translation>Récord en Supervivencia</translation>
    </message>
    <message>
        <source>Best Rapid Fire score</source>
        <translation>Récord en Contrarreloj</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <comment>category: accuracy, answered, bests</comment>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Rondas jugadas</translation>
    </message>
    <message numerus="yes">
        <source>All categories: %1, %2, %n round(s) played, %3</source>
        <translation>
            <numerusform>Todas las categorías: %1, %2, %n ronda jugada, %3</numerusform>
            <numerusform>Todas las categorías: %1, %2, %n rondas jugadas, %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 answered in any mode</source>
        <translation>%1 de %2 respondidas en cualquier modo</translation>
    </message>
    <message>
        <source>Answered in any mode</source>
        <translation>Respondidas en cualquier modo</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the date of a party</comment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>no winner</source>
        <translation>sin ganador</translation>
    </message>
    <message>
        <source>won by %1</source>
        <translation>ganada por %1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between winners&apos; names</comment>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4 (%5)</source>
        <translation>%1 · %2 · %3 · %4 (%5)</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n jugador</numerusform>
            <numerusform>%n jugadores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak %1 · Best %2</source>
        <translation>Racha %1 · Mejor %2</translation>
    </message>
    <message>
        <source>Daily Challenge: streak %1, best %2, %3 of the last %4 days played</source>
        <translation>Desafío diario: racha %1, mejor %2, jugado %3 de los últimos %4 días</translation>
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
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>dddd, MMMM d</source>
        <comment>the date of a day in the calendar</comment>
        <translation>dddd, d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right</source>
        <translation>%1: %2 de %3 acertadas</translation>
    </message>
    <message>
        <source>%1: today, begun</source>
        <translation>%1: hoy, empezado</translation>
    </message>
    <message>
        <source>%1: today, waiting</source>
        <translation>%1: hoy, pendiente</translation>
    </message>
    <message>
        <source>%1: missed</source>
        <translation>%1: no jugado</translation>
    </message>
    <message>
        <source>Play Together, the last games: %1</source>
        <translation>Jugar juntos, últimas partidas: %1</translation>
    </message>
</context>
<context>
    <name>TogetherSetupScreen</name>
    <message>
        <source>Play Together</source>
        <translation>Jugar juntos</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>Remove player %1</source>
        <translation>Quitar al jugador %1</translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Añadir jugador</translation>
    </message>
    <message>
        <source>Questions each</source>
        <translation>Preguntas por jugador</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>30 seconds a question</source>
        <translation>30 segundos por pregunta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>%1, not available now</source>
        <translation>%1, no disponible ahora</translation>
    </message>
</context>
<context>
    <name>TogetherSetupViewController</name>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Every category</source>
        <translation>Todas las categorías</translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s)</source>
        <translation>
            <numerusform>Nivel, %n pregunta</numerusform>
            <numerusform>Nivel, %n preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level, %n question(s): too few for %1, not available now</source>
        <translation>
            <numerusform>Nivel, %n pregunta: muy pocas para %1, no disponible ahora</numerusform>
            <numerusform>Nivel, %n preguntas: muy pocas para %1, no disponible ahora</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 players with %2 questions each need %3 questions; none here</source>
        <translation>%1 jugadores con %2 preguntas cada uno necesitan %3 preguntas; aquí no hay ninguna</translation>
    </message>
    <message numerus="yes">
        <source>%1 players with %2 questions each need %3 questions; %n here</source>
        <translation>
            <numerusform>%1 jugadores con %2 preguntas cada uno necesitan %3 preguntas; aquí solo hay %n</numerusform>
            <numerusform>%1 jugadores con %2 preguntas cada uno necesitan %3 preguntas; aquí solo hay %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>Progress can&apos;t be saved: %1</source>
        <translation>No se puede guardar el progreso: %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>the disk holding %1 is read-only</source>
        <translation>el disco que contiene %1 es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the game</source>
        <translation>lo guardó una versión más reciente del juego</translation>
    </message>
    <message>
        <source>the saved progress could not be fully read and no copy of it could be kept (%1)</source>
        <translation>no se pudo leer entero el progreso guardado ni conservar una copia (%1)</translation>
    </message>
    <message>
        <source>Saved progress could not be fully read. What could be read is kept, and a copy of the saved file is at %1.</source>
        <translation>No se pudo leer entero el progreso guardado. Se conserva lo que se pudo leer, y hay una copia del archivo guardado en %1.</translation>
    </message>
    <message>
        <source>Saved progress in %1 has grown past %2 MB, far more than the game itself keeps. Everything in it is kept, but saving takes longer.</source>
        <translation>El progreso guardado en %1 supera ya los %2 MB, mucho más de lo que guarda el propio juego. Se conserva todo, pero guardar tarda más.</translation>
    </message>
</context>
</TS>
