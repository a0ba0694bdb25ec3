<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ZcAboutDialog</name>
    <message>
        <source>About Quillet...</source>
        <translation>О программе Quillet...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Сборка:</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Сборка: </translation>
    </message>
</context>
<context>
    <name>ZcApplicationOptions</name>
    <message>
        <source>New version available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>New version (build %1) available to download from %2.</source>
        <translation>Доступна новая версия (сборка %1) на %2.</translation>
    </message>
</context>
<context>
    <name>ZcCustomizeColorsDialog</name>
    <message>
        <source>Solid background color</source>
        <translation>Цвет сплошного фона</translation>
    </message>
    <message>
        <source>Gradient background start color</source>
        <translation>Начальный цвет градиента фона</translation>
    </message>
    <message>
        <source>Gradient background end color</source>
        <translation>Конечный цвет градиента фона</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>Time primary color</source>
        <translation>Основной цвет времени</translation>
    </message>
    <message>
        <source>Time secondary color</source>
        <translation>Дополнительный цвет времени</translation>
    </message>
    <message>
        <source>Timezone name color</source>
        <translation>Цвет названия пояса</translation>
    </message>
    <message>
        <source>Timezone time color</source>
        <translation>Цвет времени пояса</translation>
    </message>
    <message>
        <source>Timezones splitter color</source>
        <translation>Цвет разделителя поясов</translation>
    </message>
    <message>
        <source>Addon primary color</source>
        <translation>Основной цвет дополнения</translation>
    </message>
    <message>
        <source>Addon secondary color</source>
        <translation>Дополнительный цвет дополнения</translation>
    </message>
    <message>
        <source>Addon special color</source>
        <translation>Особый цвет дополнения</translation>
    </message>
    <message>
        <source>Customize colors</source>
        <translation>Настройка цветов</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ZcMainWindow</name>
    <message>
        <source>Can&apos;t play tic-tac</source>
        <translation>Тиканье не воспроизводится</translation>
    </message>
    <message>
        <source>The tic-tac cannot be heard: the sound output failed.</source>
        <translation>Тиканья не слышно: ошибка звукового вывода.</translation>
    </message>
    <message>
        <source>The taskbar clock could not be started. Alarms, notes and to-dos work without it.</source>
        <translation>Не удалось запустить часы на панели задач. Будильники, заметки и задачи работают и без них.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Сообщить об ошибке</translation>
    </message>
    <message>
        <source>Online help...</source>
        <translation>Справка в Интернете...</translation>
    </message>
    <message>
        <source>Open help online</source>
        <translation>Открыть справку в Интернете</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Будильники</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Application settings...</source>
        <translation>Настройки программы...</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Alt+7</source>
        <translation>Alt+7</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Clock synchronization</source>
        <translation>Синхронизация часов</translation>
    </message>
    <message>
        <source>Alt+8</source>
        <translation>Alt+8</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Alt+9</source>
        <translation>Alt+9</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Add timezone...</source>
        <translation>Добавить часовой пояс...</translation>
    </message>
    <message>
        <source>Remove timezone</source>
        <translation>Удалить часовой пояс</translation>
    </message>
    <message>
        <source>Timezone settings...</source>
        <translation>Настройки часового пояса...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Activate selected add-on</source>
        <translation>Включить выбранное дополнение</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Deactivate selected add-on</source>
        <translation>Выключить выбранное дополнение</translation>
    </message>
    <message>
        <source>Add-on settings...</source>
        <translation>Настройки дополнения...</translation>
    </message>
    <message>
        <source>Add-on settings</source>
        <translation>Настройки дополнения</translation>
    </message>
    <message>
        <source>Clock settings...</source>
        <translation>Настройки часов...</translation>
    </message>
    <message>
        <source>Clock settings</source>
        <translation>Настройки часов</translation>
    </message>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Timezones</source>
        <translation>Часовые пояса</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Дополнения</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Показывать секунды</translation>
    </message>
    <message>
        <source>Use 12 hour time format</source>
        <translation>12-часовой формат</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Показывать дату</translation>
    </message>
    <message>
        <source>Show day of week</source>
        <translation>Показывать день недели</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Мигающий разделитель</translation>
    </message>
    <message>
        <source>Drop shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Show reflection</source>
        <translation>Показывать отражение</translation>
    </message>
    <message>
        <source>Underwater effect</source>
        <translation>Эффект под водой</translation>
    </message>
    <message>
        <source>Play tic-tac</source>
        <translation>Тиканье</translation>
    </message>
    <message>
        <source>Play cuckoo every hour</source>
        <translation>Кукушка каждый час</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Показывать ведущий ноль</translation>
    </message>
    <message>
        <source>Show system up time</source>
        <translation>Показывать время работы системы</translation>
    </message>
    <message>
        <source>Show splitters</source>
        <translation>Показывать разделители</translation>
    </message>
    <message>
        <source>Launch on startup</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверять обновления</translation>
    </message>
    <message>
        <source>Todo manager</source>
        <translation>Список дел</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Формат по умолчанию</translation>
    </message>
    <message>
        <source>Compact date</source>
        <translation>Краткая дата</translation>
    </message>
    <message>
        <source>Digital date</source>
        <translation>Цифровая дата</translation>
    </message>
    <message>
        <source>Digital compact date</source>
        <translation>Цифровая краткая дата</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Animation effect</source>
        <translation>Эффект анимации</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Сдвиг вверх</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Сдвиг вниз</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Пересечение</translation>
    </message>
    <message>
        <source>Bounce up</source>
        <translation>Отскок вверх</translation>
    </message>
    <message>
        <source>Bounce down</source>
        <translation>Отскок вниз</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Возврат вверх</translation>
    </message>
    <message>
        <source>Back down</source>
        <translation>Возврат вниз</translation>
    </message>
    <message>
        <source>Elastic up</source>
        <translation>Упруго вверх</translation>
    </message>
    <message>
        <source>Elastic down</source>
        <translation>Упруго вниз</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>You can customize any color of the selected skin to make it look more reliable on your desktop.</source>
        <translation>Любой цвет выбранной обложки можно изменить, чтобы она лучше смотрелась на вашем рабочем столе.</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Launch Quillet on startup</source>
        <translation>Запускать Quillet при входе в систему</translation>
    </message>
    <message>
        <source>Check for program updates daily</source>
        <translation>Ежедневно проверять обновления</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Calendar width</source>
        <translation>Ширина календаря</translation>
    </message>
    <message>
        <source>Invert calendar font color</source>
        <translation>Инвертировать цвет шрифта календаря</translation>
    </message>
    <message>
        <source>Show top addon</source>
        <translation>Верхнее дополнение</translation>
    </message>
    <message>
        <source>Show middle addon</source>
        <translation>Среднее дополнение</translation>
    </message>
    <message>
        <source>Show bottom addon</source>
        <translation>Нижнее дополнение</translation>
    </message>
    <message>
        <source>Primary NTP server</source>
        <translation>Основной сервер NTP</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Adjust computer's time every</source>
        <translation>Корректировать время компьютера каждые</translation>
    </message>
    <message>
        <source> min.</source>
        <translation> мин.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Местное время</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>NTP server time</source>
        <translation>Время сервера NTP</translation>
    </message>
    <message>
        <source>Time retrieve status:</source>
        <translation>Получение времени:</translation>
    </message>
    <message>
        <source>Connecting to NTP server...</source>
        <translation>Подключение к серверу NTP...</translation>
    </message>
    <message>
        <source>Enable Quillet screensaver</source>
        <translation>Включить заставку Quillet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошной</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Градиент</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Цвет 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Цвет 2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Своё изображение</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Static (center on screen)</source>
        <translation>Неподвижно (по центру экрана)</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Отскок</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Random position show &amp;&amp; hide</source>
        <translation>Случайное место, появление и скрытие</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Обложки</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Дела</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхр.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минуту</translation>
    </message>
    <message>
        <source>1 minute elapsed</source>
        <translation>Прошла 1 минута</translation>
    </message>
    <message>
        <source>You have asked to remind after 1 minute. It's time.</source>
        <translation>Вы просили напомнить через 1 минуту. Время пришло.</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 минут</translation>
    </message>
    <message>
        <source>5 minutes elapsed</source>
        <translation>Прошло 5 минут</translation>
    </message>
    <message>
        <source>You have asked to remind after 5 minutes. It's time.</source>
        <translation>Вы просили напомнить через 5 минут. Время пришло.</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>10 minutes elapsed</source>
        <translation>Прошло 10 минут</translation>
    </message>
    <message>
        <source>You have asked to remind after 10 minutes. It's time.</source>
        <translation>Вы просили напомнить через 10 минут. Время пришло.</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 минут</translation>
    </message>
    <message>
        <source>15 minutes elapsed</source>
        <translation>Прошло 15 минут</translation>
    </message>
    <message>
        <source>You have asked to remind after 15 minutes. It's time.</source>
        <translation>Вы просили напомнить через 15 минут. Время пришло.</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 минут</translation>
    </message>
    <message>
        <source>30 minutes elapsed</source>
        <translation>Прошло 30 минут</translation>
    </message>
    <message>
        <source>You have asked to remind after 30 minutes. It's time.</source>
        <translation>Вы просили напомнить через 30 минут. Время пришло.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>1 hour elapsed</source>
        <translation>Прошёл 1 час</translation>
    </message>
    <message>
        <source>You have asked to remind after 1 hour. It's time.</source>
        <translation>Вы просили напомнить через 1 час. Время пришло.</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Другие настройки</translation>
    </message>
    <message>
        <source>Remind me in</source>
        <translation>Напомнить через</translation>
    </message>
    <message>
        <source>Quick options</source>
        <translation>Быстрые настройки</translation>
    </message>
</context>
<context>
    <name>ZcNtpServerSettingsDialog</name>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add NTP server</source>
        <translation>Добавить NTP-сервер</translation>
    </message>
    <message>
        <source>NTP server settings: </source>
        <translation>Настройки NTP-сервера: </translation>
    </message>
    <message>
        <source>Wrong server</source>
        <translation>Неверный сервер</translation>
    </message>
    <message>
        <source>Please enter the server's name or address.</source>
        <translation>Введите имя или адрес сервера.</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Неверный порт</translation>
    </message>
    <message>
        <source>Please enter a port from %1 to %2.</source>
        <translation>Введите порт от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>ZcSyncPage</name>
    <message>
        <source>Can't synchronize</source>
        <translation>Нет синхронизации</translation>
    </message>
    <message>
        <source>Can't perform synchronization with NTP server</source>
        <translation>Не удалось синхронизироваться с NTP-сервером</translation>
    </message>
    <message>
        <source>Can't delete</source>
        <translation>Нельзя удалить</translation>
    </message>
    <message>
        <source>Can't delete last NTP server record</source>
        <translation>Нельзя удалить последний NTP-сервер</translation>
    </message>
    <message>
        <source>Can&apos;t add</source>
        <translation>Нельзя добавить</translation>
    </message>
    <message>
        <source>The list holds at most %1 NTP servers. Remove one to add another.</source>
        <translation>В списке может быть не более %1 NTP-серверов. Удалите один, чтобы добавить другой.</translation>
    </message>
</context>
<context>
    <name>ZcTimezoneSettingsDialog</name>
    <message>
        <source>Add timezone</source>
        <translation>Добавить часовой пояс</translation>
    </message>
    <message>
        <source>Timezone settings: "%1"</source>
        <translation>Часовой пояс: "%1"</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Wrong timezone name</source>
        <translation>Неверное имя пояса</translation>
    </message>
    <message>
        <source>You specify wrong name for timezone. Select another one.</source>
        <translation>Указано неверное имя часового пояса. Выберите другое.</translation>
    </message>
</context>
<context>
    <name>ZcTimezonesTreeModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Часовой пояс</translation>
    </message>
</context>
<context>
    <name>ZcScreensaverPage</name>
    <message>
        <source>Select Image for Background</source>
        <translation>Выберите изображение для фона</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png)</source>
        <translation>Изображения (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 8192 pixels on a side.</source>
        <translation>Сторона изображения «%1» больше 8192 пикселей.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be read as a picture.</source>
        <translation>«%1» не удаётся прочитать как изображение.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not answer within 5 seconds.</source>
        <translation>«%1» не ответил в течение 5 секунд.</translation>
    </message>
    <message>
        <source>%1 (unavailable)</source>
        <translation>%1 (недоступно)</translation>
    </message>
    <message>
        <source>Can&apos;t use this picture</source>
        <translation>Не удаётся использовать изображение</translation>
    </message>
</context>
<context>
    <name>ZcTimezonesPage</name>
    <message>
        <source>Can&apos;t add</source>
        <translation>Нельзя добавить</translation>
    </message>
    <message>
        <source>The clock shows at most %1 time zones. Remove one to add another.</source>
        <translation>Часы показывают не более %1 часовых поясов. Удалите один, чтобы добавить другой.</translation>
    </message>
</context>
</TS>
