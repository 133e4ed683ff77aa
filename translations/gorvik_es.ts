<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AsyncAutomationLink</name>
    <message>
        <source>A command text for the automation link cannot hold a NUL character.</source>
        <translation>Un texto de comando para el enlace de automatización no puede contener el carácter NUL.</translation>
    </message>
    <message>
        <source>The rig-control automation service (%1) did not answer within %2 ms.</source>
        <translation>El servicio de automatización del control del equipo (%1) no respondió en %2 ms.</translation>
    </message>
    <message>
        <source>The automation service gave no rig command object.</source>
        <translation>El servicio de automatización no entregó ningún objeto de comandos del equipo.</translation>
    </message>
    <message>
        <source>The automation service&apos;s object %1 does not offer %2.</source>
        <translation>El objeto %1 del servicio de automatización no ofrece %2.</translation>
    </message>
    <message>
        <source>The rig-control automation service (%1) is not running.</source>
        <translation>El servicio de automatización del control del equipo (%1) no está en marcha.</translation>
    </message>
    <message>
        <source>The automation service did not answer.</source>
        <translation>El servicio de automatización no respondió.</translation>
    </message>
    <message>
        <source>No time was left to call the rig-control automation service (%1).</source>
        <translation>No quedó tiempo para llamar al servicio de automatización del control del equipo (%1).</translation>
    </message>
    <message>
        <source>The D-Bus session bus has gone.</source>
        <translation>El bus de sesión de D-Bus ha desaparecido.</translation>
    </message>
    <message>
        <source>No D-Bus session bus: %1</source>
        <translation>No hay bus de sesión de D-Bus: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>Keys a transceiver from a footswitch on a serial port&apos;s modem-control
lines or from a USB foot pedal, through a rig-control server over TCP
or a rig-control application&apos;s automation service on D-Bus. Without
options it opens its window. Qt&apos;s own options, such as -platform and
-style, are taken as well.</source>
        <translation>Pasa un transceptor a transmisión con un pedal conectado a las líneas de
control de módem de un puerto serie o con un pedal USB, a través de un
servidor de control del equipo por TCP o del servicio de automatización
de un programa de control del equipo en D-Bus. Sin opciones abre su
ventana. También acepta las opciones propias de Qt, como -platform y -style.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>Mostrar la versión y la licencia, y salir.</translation>
    </message>
    <message>
        <source>List the serial ports found, without opening any: each with its stable /dev/serial/by-id name, its description and the [Ports] line that gives it a port number. Then exit.</source>
        <translation>Listar los puertos serie encontrados, sin abrir ninguno: cada uno con su nombre estable en /dev/serial/by-id, su descripción y la línea de [Ports] que le da un número de puerto. Después salir.</translation>
    </message>
    <message>
        <source>List the input devices found (USB pedals, keyboards, joysticks), without grabbing any: each with its stable /dev/input/by-id name, its name, vendor:product and the keys it has. Then exit.</source>
        <translation>Listar los dispositivos de entrada encontrados (pedales USB, teclados, joysticks), sin acaparar ninguno: cada uno con su nombre estable en /dev/input/by-id, su nombre, fabricante:producto y sus teclas. Después salir.</translation>
    </message>
    <message>
        <source>Print the udev rule that lets the user at the screen read the input device DEVICE (a pedal), with where to save it. Then exit.</source>
        <translation>Mostrar la regla de udev que permite al usuario frente a la pantalla leer el dispositivo de entrada DEVICE (un pedal), y dónde guardarla. Después salir.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>Open the window with the setup over it: the footswitch&apos;s port and wiring, tested live, and the rig&apos;s link and texts.</source>
        <translation>Abrir la ventana con la configuración encima: el puerto y el cableado del pedal, probados en vivo, y el enlace y los textos del equipo.</translation>
    </message>
    <message>
        <source>Show how this machine schedules the thread that waits for the footswitch&apos;s edge: real-time where allowed, else normal. Then exit.</source>
        <translation>Mostrar cómo este equipo planifica el hilo que espera el flanco del pedal: en tiempo real donde se permite, si no normal. Después salir.</translation>
    </message>
    <message>
        <source>The footswitch&apos;s edge thread: %1
</source>
        <translation>Hilo del flanco del pedal: %1
</translation>
    </message>
</context>
<context>
    <name>Footswitch</name>
    <message>
        <source>&quot;%1&quot; is not a port number.</source>
        <translation>«%1» no es un número de puerto.</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1

These serial ports exist. Choose the footswitch&apos;s port to use it as COM%2:</source>
        <translation>%1

Existen estos puertos serie. Elija el del pedal para usarlo como COM%2:</translation>
    </message>
    <message>
        <source>COM%1: %2 went away (unplugged?) — the footswitch is off. Press OPEN when it is back.</source>
        <translation>COM%1: %2 ha desaparecido (¿desconectado?); el pedal está desactivado. Pulse OPEN cuando vuelva a estar.</translation>
    </message>
    <message>
        <source>Transmit time-out after %1 s: release the footswitch to transmit again.</source>
        <translation>Tiempo de transmisión agotado tras %1 s: suelte el pedal para volver a transmitir.</translation>
    </message>
    <message>
        <source>The footswitch line is chattering: check the switch and cable. The rig was told receive, and the switch is ignored until it keeps still for a second.</source>
        <translation>La línea del pedal vibra: revise el pedal y el cable. El equipo ha pasado a recepción, y el pedal se ignora hasta que quede quieto un segundo.</translation>
    </message>
    <message>
        <source>The pedal %1 went away (unplugged?) — the footswitch is off. Press OPEN when it is back.</source>
        <translation>El pedal %1 ha desaparecido (¿desconectado?); el pedal está desactivado. Pulse OPEN cuando vuelva a estar.</translation>
    </message>
</context>
<context>
    <name>FootswitchSettings</name>
    <message>
        <source>Nothing was opened.</source>
        <translation>No se abrió nada.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be DSR, CTS, DCD or RI.</source>
        <translation>%1=&quot;%2&quot; en [Setup] de %3: %1 debe ser DSR, CTS, DCD o RI.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be DTR or RTS.</source>
        <translation>%1=&quot;%2&quot; en [Setup] de %3: %1 debe ser DTR o RTS.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be HIGH or LOW.</source>
        <translation>%1=&quot;%2&quot; en [Setup] de %3: %1 debe ser HIGH o LOW.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be a whole number of seconds from 0 to %4 (0: no time-out).</source>
        <translation>%1=&quot;%2&quot; en [Setup] de %3: %1 debe ser un número entero de segundos de 0 a %4 (0: sin límite).</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be the path of an input device, such as /dev/input/by-id/usb-...-event-kbd (empty: the footswitch on the serial port).</source>
        <translation>%1=&quot;%2&quot; en [Setup] de %3: %1 debe ser la ruta de un dispositivo de entrada, como /dev/input/by-id/usb-...-event-kbd (vacío: el pedal del puerto serie).</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be a key or button name such as KEY_B or BTN_0, or its number from 1 to %4.</source>
        <translation>%1=&quot;%2&quot; en [Setup] de %3: %1 debe ser el nombre de una tecla o botón como KEY_B o BTN_0, o su número de 1 a %4.</translation>
    </message>
</context>
<context>
    <name>GuardClient</name>
    <message>
        <source>Descriptor %1 is not an open socket.</source>
        <translation>El descriptor %1 no es un socket abierto.</translation>
    </message>
    <message>
        <source>A command text for the automation link cannot hold a NUL character.</source>
        <translation>Un texto de comando para el enlace de automatización no puede contener el carácter NUL.</translation>
    </message>
    <message>
        <source>The guard is not running.</source>
        <translation>El vigilante no está en marcha.</translation>
    </message>
    <message>
        <source>A command text for the guard may be at most %1 bytes long.</source>
        <translation>Un texto de comando para el vigilante puede tener como máximo %1 bytes.</translation>
    </message>
    <message>
        <source>The guard that unkeys the rig if Gorvik dies has ended; Gorvik carries on without it.</source>
        <translation>El vigilante que pasa el equipo a recepción si Gorvik muere ha terminado; Gorvik sigue sin él.</translation>
    </message>
    <message>
        <source>The guard that unkeys the rig if Gorvik dies has ended (%1); Gorvik carries on without it.</source>
        <translation>El vigilante que pasa el equipo a recepción si Gorvik muere ha terminado (%1); Gorvik sigue sin él.</translation>
    </message>
</context>
<context>
    <name>GuardProcess</name>
    <message>
        <source>The guard is already running.</source>
        <translation>El vigilante ya está en marcha.</translation>
    </message>
    <message>
        <source>Cannot start the guard %1: %2</source>
        <translation>No se puede iniciar el vigilante %1: %2</translation>
    </message>
    <message>
        <source>it did not answer within %1 s</source>
        <translation>no respondió en %1 s</translation>
    </message>
    <message>
        <source>it ended at once</source>
        <translation>terminó enseguida</translation>
    </message>
    <message>
        <source>it ended at once (%1)</source>
        <translation>terminó enseguida (%1)</translation>
    </message>
    <message>
        <source>it is from another version of Gorvik</source>
        <translation>es de otra versión de Gorvik</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2)</source>
        <translation>terminado por la señal %1 (%2)</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>estado de salida %1</translation>
    </message>
</context>
<context>
    <name>InputDeviceIdentities</name>
    <message>
        <source>%1 is not an input device.</source>
        <translation>%1 no es un dispositivo de entrada.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
</context>
<context>
    <name>InputDeviceLine</name>
    <message>
        <source>%1 (%2) is held by another program, which takes all of its keys. Close that program, then press OPEN again.</source>
        <translation>%1 (%2) está acaparado por otro programa, que se queda con todas sus teclas. Cierre ese programa y pulse OPEN de nuevo.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be taken for Gorvik alone: %3.</source>
        <translation>%1 (%2) no se puede reservar solo para Gorvik: %3.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>save the line
%1
as %2 (gorvik --udev-rule %3 prints it)</source>
        <translation>guarde la línea
%1
como %2 (gorvik --udev-rule %3 la muestra)</translation>
    </message>
    <message>
        <source>save the line that gorvik --udev-rule %1 prints as %2</source>
        <translation>guarde la línea que muestra gorvik --udev-rule %1 como %2</translation>
    </message>
    <message>
        <source>No permission to read %1. Input devices belong to root and the group &quot;input&quot; unless a udev rule gives one to the user at the screen. Either:

- let your login read this device, and only this one: %2, then unplug the device and plug it in again; or

- join the group &quot;input&quot; (sudo adduser $USER input, then log out and in again). Note that this lets every program you run read every keyboard, passwords included.</source>
        <translation>Sin permiso para leer %1. Los dispositivos de entrada pertenecen a root y al grupo «input», salvo que una regla de udev dé uno al usuario frente a la pantalla. O bien:

- permita a su sesión leer este dispositivo, y solo este: %2, después desconecte el dispositivo y vuelva a conectarlo; o

- únase al grupo «input» (sudo adduser $USER input, después cierre la sesión y vuelva a entrar). Tenga en cuenta que así cualquier programa que ejecute puede leer cualquier teclado, contraseñas incluidas.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>It has no keys at all.</source>
        <translation>No tiene ninguna tecla.</translation>
    </message>
    <message>
        <source>Its keys: %1.</source>
        <translation>Sus teclas: %1.</translation>
    </message>
    <message>
        <source>The pedal %1 is not open.</source>
        <translation>El pedal %1 no está abierto.</translation>
    </message>
    <message>
        <source>%1 is not an input device (%2). INPUTDEVICE in [Setup] of %3 must name one; gorvik --list-inputs lists them.</source>
        <translation>%1 no es un dispositivo de entrada (%2). INPUTDEVICE en [Setup] de %3 debe nombrar uno; gorvik --list-inputs los enumera.</translation>
    </message>
    <message>
        <source>%1 does not exist: is the pedal plugged in? gorvik --list-inputs lists the input devices; INPUTDEVICE in [Setup] of %2 names the one to use.</source>
        <translation>%1 no existe: ¿está conectado el pedal? gorvik --list-inputs enumera los dispositivos de entrada; INPUTDEVICE en [Setup] de %2 nombra el que se usa.</translation>
    </message>
    <message>
        <source>%1 (%2) has no key %3. %4 Set INPUTKEY in [Setup] of %5 to the key your pedal sends; gorvik --list-inputs lists the keys of every input device.</source>
        <translation>%1 (%2) no tiene la tecla %3. %4 Ponga en INPUTKEY de [Setup] de %5 la tecla que envía su pedal; gorvik --list-inputs enumera las teclas de cada dispositivo de entrada.</translation>
    </message>
</context>
<context>
    <name>InputDeviceList</name>
    <message>
        <source>not an input device</source>
        <translation>no es un dispositivo de entrada</translation>
    </message>
    <message>
        <source>no permission to read it (gorvik --udev-rule DEVICE prints the udev rule that allows it)</source>
        <translation>sin permiso para leerlo (gorvik --udev-rule DEVICE muestra la regla de udev que lo permite)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>No input devices found. A USB pedal shows up here once it is plugged in.
</source>
        <translation>No se encontraron dispositivos de entrada. Un pedal USB aparece aquí una vez conectado.
</translation>
    </message>
    <message>
        <source>Input devices found (none was grabbed):
</source>
        <translation>Dispositivos de entrada encontrados (no se acaparó ninguno):
</translation>
    </message>
    <message>
        <source>  stable name:    %1
</source>
        <translation>  nombre estable:       %1
</translation>
    </message>
    <message>
        <source>  name:           %1
</source>
        <translation>  nombre:               %1
</translation>
    </message>
    <message>
        <source>  vendor:product: %1
</source>
        <translation>  fabricante:producto:  %1
</translation>
    </message>
    <message>
        <source>  keys:           %1
</source>
        <translation>  teclas:               %1
</translation>
    </message>
    <message>
        <source>  cannot be read: %1
</source>
        <translation>  no se puede leer:     %1
</translation>
    </message>
    <message>
        <source>
To use a pedal, write its stable name (else its device) and one of its keys into
[Setup] of GORVIK.ini, for example:
  INPUTDEVICE=/dev/input/by-id/usb-Example_FootSwitch-event-kbd
  INPUTKEY=KEY_B
A pedal that names many keys sends only one or a few of them: evtest shows which.
</source>
        <translation>
Para usar un pedal, escriba su nombre estable (o si no, su dispositivo) y una de
sus teclas en [Setup] de GORVIK.ini, por ejemplo:
  INPUTDEVICE=/dev/input/by-id/usb-Example_FootSwitch-event-kbd
  INPUTKEY=KEY_B
Un pedal que anuncia muchas teclas solo envía una o unas pocas: evtest muestra
cuáles.
</translation>
    </message>
</context>
<context>
    <name>Keyer</name>
    <message>
        <source>The rig server %1:%2 has stopped reading: %3 bytes are still waiting, so this command was not sent.</source>
        <translation>El servidor del equipo %1:%2 ha dejado de leer: aún esperan %3 bytes, así que este comando no se envió.</translation>
    </message>
    <message>
        <source>The TCP link to the rig server %1:%2 is not connected.</source>
        <translation>El enlace TCP con el servidor del equipo %1:%2 no está conectado.</translation>
    </message>
    <message>
        <source>The footswitch&apos;s transmit did not reach the rig: %1</source>
        <translation>La transmisión del pedal no llegó al equipo: %1</translation>
    </message>
    <message>
        <source>The footswitch&apos;s receive did not reach the rig, which may still be transmitting: %1
Gorvik keeps trying to send receive.</source>
        <translation>La recepción del pedal no llegó al equipo, que quizá sigue transmitiendo: %1
Gorvik sigue intentando enviar recepción.</translation>
    </message>
    <message>
        <source>The connection to the rig server %1 was lost (%2). The rig may still be transmitting: Gorvik reconnects and sends receive first.</source>
        <translation>Se perdió la conexión con el servidor del equipo %1 (%2). El equipo quizá sigue transmitiendo: Gorvik se reconecta y envía primero recepción.</translation>
    </message>
    <message>
        <source>The connection to the rig server %1 was lost (%2). Gorvik reconnects.</source>
        <translation>Se perdió la conexión con el servidor del equipo %1 (%2). Gorvik se reconecta.</translation>
    </message>
    <message>
        <source>The rig-control automation service was lost (%1). The rig may still be transmitting: Gorvik looks for the service again and sends receive first.</source>
        <translation>Se perdió el servicio de automatización del control del equipo (%1). El equipo quizá sigue transmitiendo: Gorvik vuelve a buscar el servicio y envía primero recepción.</translation>
    </message>
    <message>
        <source>The rig-control automation service was lost (%1). Gorvik looks for it again.</source>
        <translation>Se perdió el servicio de automatización del control del equipo (%1). Gorvik vuelve a buscarlo.</translation>
    </message>
    <message>
        <source>the receive command did not leave within a second (%1 bytes still waiting).</source>
        <translation>la orden de recepción no salió en un segundo (%1 bytes aún en espera).</translation>
    </message>
</context>
<context>
    <name>PedalFinder</name>
    <message>
        <source>No input device was found in %1.</source>
        <translation>No se encontró ningún dispositivo de entrada en %1.</translation>
    </message>
    <message>
        <source>No input device with keys can be read: gorvik --list-inputs says why for each, and gorvik --udev-rule DEVICE prints the rule that lets you read one.</source>
        <translation>No se puede leer ningún dispositivo de entrada con teclas: gorvik --list-inputs dice por qué para cada uno, y gorvik --udev-rule DISPOSITIVO muestra la regla que le permite leer uno.</translation>
    </message>
    <message>
        <source>%1 went away (unplugged?).</source>
        <translation>%1 desapareció (¿desconectado?).</translation>
    </message>
</context>
<context>
    <name>PortChoices</name>
    <message>
        <source>COM%1: %2</source>
        <translation>COM%1: %2</translation>
    </message>
    <message>
        <source>COM%1: %2 (%3)</source>
        <translation>COM%1: %2 (%3)</translation>
    </message>
    <message>
        <source>COM%1: %2 (not found)</source>
        <translation>COM%1: %2 (no encontrado)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>serial number %1</source>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sin descripción</translation>
    </message>
    <message>
        <source>No serial ports found. A USB serial adapter shows up here once it is plugged in.
</source>
        <translation>No se encontraron puertos serie. Un adaptador serie USB aparece aquí una vez conectado.
</translation>
    </message>
    <message>
        <source>Serial ports found (none was opened):
</source>
        <translation>Puertos serie encontrados (no se abrió ninguno):
</translation>
    </message>
    <message>
        <source>  stable name:  %1
</source>
        <translation>  nombre estable: %1
</translation>
    </message>
    <message>
        <source>  description:  %1
</source>
        <translation>  descripción:    %1
</translation>
    </message>
    <message>
        <source>  [Ports] line: %1  (already there: port number %2)
</source>
        <translation>  línea [Ports]:  %1  (ya está: número de puerto %2)
</translation>
    </message>
    <message>
        <source>  [Ports] line: none needed, it is port number %1 by default
</source>
        <translation>  línea [Ports]:  no hace falta, es el puerto número %1 por defecto
</translation>
    </message>
    <message>
        <source>  [Ports] line: %1  (suggested)
</source>
        <translation>  línea [Ports]:  %1  (sugerida)
</translation>
    </message>
    <message>
        <source>
To use a port, add its line to section [Ports] of
  %1
and type its number in the box &quot;Com Port (1-32)&quot;. A suggested number is
the lowest one that [Ports] does not use yet and that no listed /dev/ttyS
port has by default; any other free number works as well. The line uses
the stable name where there is one, so that the number stays with its
adapter whatever the order the adapters are plugged in.
</source>
        <translation>
Para usar un puerto, añada su línea a la sección [Ports] de
  %1
y escriba su número en la casilla «Puerto COM (1-32)». El número sugerido es
el más bajo que [Ports] aún no usa y que ningún puerto /dev/ttyS listado tiene
por defecto; cualquier otro número libre sirve igual. La línea usa el nombre
estable cuando lo hay, para que el número siga con su adaptador sea cual sea
el orden en que se conecten los adaptadores.
</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida permitida por la ley.
</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Setup…</source>
        <translation>Configuración…</translation>
    </message>
</context>
<context>
    <name>RealtimeScheduling</name>
    <message>
        <source>real-time, round-robin at priority %1 (RLIMIT_RTPRIO allows it)</source>
        <translation>tiempo real, round-robin con prioridad %1 (RLIMIT_RTPRIO lo permite)</translation>
    </message>
    <message>
        <source>real-time, round-robin at priority %1 (granted by RealtimeKit)</source>
        <translation>tiempo real, round-robin con prioridad %1 (concedido por RealtimeKit)</translation>
    </message>
    <message>
        <source>normal priority (neither RLIMIT_RTPRIO nor RealtimeKit allows real-time)</source>
        <translation>prioridad normal (ni RLIMIT_RTPRIO ni RealtimeKit permiten tiempo real)</translation>
    </message>
</context>
<context>
    <name>RigPresets</name>
    <message>
        <source>Hamlib rigctld, any rig it knows</source>
        <translation>Hamlib rigctld, cualquier equipo que conozca</translation>
    </message>
    <message>
        <source>Kenwood, Elecraft (CAT) through a bridge</source>
        <translation>Kenwood, Elecraft (CAT) a través de un puente</translation>
    </message>
    <message>
        <source>Yaesu, newer CAT commands, through a bridge</source>
        <translation>Yaesu, comandos CAT recientes, a través de un puente</translation>
    </message>
    <message>
        <source>Icom (CI-V) through a bridge</source>
        <translation>Icom (CI-V) a través de un puente</translation>
    </message>
    <message>
        <source>Corvane&apos;s automation service</source>
        <translation>El servicio de automatización de Corvane</translation>
    </message>
</context>
<context>
    <name>RigTest</name>
    <message>
        <source>Give the server&apos;s address and a port number from 1 to 65535.</source>
        <translation>Indique la dirección del servidor y un número de puerto de 1 a 65535.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2…</source>
        <translation>Conectando con %1:%2…</translation>
    </message>
    <message>
        <source>Transmitting: the transmit text went out.</source>
        <translation>Transmitiendo: el texto de transmisión ha salido.</translation>
    </message>
    <message>
        <source>Nothing answered at %1:%2. Is the server or bridge running there?</source>
        <translation>Nada respondió en %1:%2. ¿Está funcionando allí el servidor o el puente?</translation>
    </message>
    <message>
        <source>Keyed for %1 s, then unkeyed.</source>
        <translation>Transmitió durante %1 s y luego volvió a recepción.</translation>
    </message>
    <message>
        <source>The server answered nothing (a bridge passes on only what the rig says; many rigs say nothing to these commands).</source>
        <translation>El servidor no respondió nada (un puente solo transmite lo que dice el equipo; muchos equipos no dicen nada a estas órdenes).</translation>
    </message>
    <message>
        <source>The server answered: %1</source>
        <translation>El servidor respondió: %1</translation>
    </message>
    <message>
        <source>The connection to %1:%2 failed: %3.</source>
        <translation>La conexión con %1:%2 falló: %3.</translation>
    </message>
    <message>
        <source>The rig may still be transmitting: check it now.</source>
        <translation>Puede que el equipo siga transmitiendo: compruébelo ahora.</translation>
    </message>
    <message>
        <source>Calling the automation service…</source>
        <translation>Llamando al servicio de automatización…</translation>
    </message>
    <message>
        <source>Transmitting: the automation service took the transmit call.</source>
        <translation>Transmitiendo: el servicio de automatización aceptó la llamada de transmisión.</translation>
    </message>
    <message>
        <source>Keyed for %1 s, then unkeyed. The automation service took both calls.</source>
        <translation>Transmitió durante %1 s y luego volvió a recepción. El servicio de automatización aceptó ambas llamadas.</translation>
    </message>
    <message>
        <source>The transmit call got no answer (%1); receive follows.</source>
        <translation>La llamada de transmisión no obtuvo respuesta (%1); sigue la recepción.</translation>
    </message>
    <message>
        <source>The receive call failed: %1 The rig may still be transmitting: check it now.</source>
        <translation>La llamada de recepción falló: %1 Puede que el equipo siga transmitiendo: compruébelo ahora.</translation>
    </message>
</context>
<context>
    <name>RunningInstance</name>
    <message>
        <source>no answer within %1 s</source>
        <translation>sin respuesta en %1 s</translation>
    </message>
</context>
<context>
    <name>SerialPortLine</name>
    <message>
        <source>COM%1: %2 does not let the program set its DTR and RTS lines (%3), so the footswitch cannot be read.</source>
        <translation>COM%1: %2 no permite al programa fijar sus líneas DTR y RTS (%3), así que no se puede leer el pedal.</translation>
    </message>
    <message>
        <source>COM%1: %2 is in use by another program. Close that program, then press OPEN again.</source>
        <translation>COM%1: otro programa está usando %2. Cierre ese programa y pulse OPEN de nuevo.</translation>
    </message>
    <message>
        <source>COM%1: no permission to open %2. Add your user to the dialout group (sudo adduser $USER dialout), then log in again.</source>
        <translation>COM%1: sin permiso para abrir %2. Añada su usuario al grupo dialout (sudo adduser $USER dialout) y vuelva a iniciar la sesión.</translation>
    </message>
    <message>
        <source>COM%1: %2 does not exist.</source>
        <translation>COM%1: %2 no existe.</translation>
    </message>
    <message>
        <source>COM%1: %2 cannot be opened: %3.</source>
        <translation>COM%1: no se puede abrir %2: %3.</translation>
    </message>
    <message>
        <source>The footswitch&apos;s port is closed.</source>
        <translation>El puerto del pedal está cerrado.</translation>
    </message>
    <message>
        <source>%1 does not let the program set its DTR and RTS lines (%2).</source>
        <translation>%1 no deja que el programa fije sus líneas DTR y RTS (%2).</translation>
    </message>
    <message>
        <source>COM%1: %2 does not exist. Check the port number, or name the device for it in %3 ([Ports] COM%1=/dev/ttyUSB0).</source>
        <translation>COM%1: %2 no existe. Compruebe el número de puerto o indique su dispositivo en %3 ([Ports] COM%1=/dev/ttyUSB0).</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Could not write %1: the file or its folder cannot be written.</source>
        <translation>No se pudo escribir %1: el archivo o su carpeta no admiten escritura.</translation>
    </message>
    <message>
        <source>Could not read %1, so it was not written.</source>
        <translation>No se pudo leer %1, así que no se escribió.</translation>
    </message>
    <message>
        <source>Could not keep a copy of the unreadable %1, so it was not written.</source>
        <translation>No se pudo guardar una copia del archivo ilegible %1, así que no se escribió.</translation>
    </message>
    <message>
        <source>%1 changed while it was written and could not be read cleanly; some of its lines may be lost.</source>
        <translation>%1 cambió mientras se escribía y no se pudo leer limpiamente; puede que se hayan perdido algunas de sus líneas.</translation>
    </message>
    <message>
        <source>%1 changed while it was written and is no text now, so it was not written.</source>
        <translation>%1 cambió mientras se escribía y ya no es texto, así que no se escribió.</translation>
    </message>
    <message>
        <source>%1 kept changing while it was written, so it was not written.</source>
        <translation>%1 siguió cambiando mientras se escribía, así que no se escribió.</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Gorvik setup</source>
        <translation>Configuración de Gorvik</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;Input line:</source>
        <translation>Línea de &amp;entrada:</translation>
    </message>
    <message>
        <source>&amp;Source line:</source>
        <translation>Línea de ali&amp;mentación:</translation>
    </message>
    <message>
        <source>&amp;Active level:</source>
        <translation>Nivel a&amp;ctivo:</translation>
    </message>
    <message>
        <source>Transmit &amp;time-out:</source>
        <translation>&amp;Tiempo límite de transmisión:</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Suelto</translation>
    </message>
    <message>
        <source>Find my wiring</source>
        <translation>Encontrar el cableado</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>&amp;Detectar</translation>
    </message>
    <message>
        <source>Rig</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>&amp;Rig or server:</source>
        <translation>Equipo o &amp;servidor:</translation>
    </message>
    <message>
        <source>CI-V a&amp;ddress (hex):</source>
        <translation>&amp;Dirección CI-V (hex):</translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation>En&amp;lace:</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <translation>&amp;Dirección del servidor:</translation>
    </message>
    <message>
        <source>Server p&amp;ort:</source>
        <translation>P&amp;uerto del servidor:</translation>
    </message>
    <message>
        <source>T&amp;X text:</source>
        <translation>Texto T&amp;X:</translation>
    </message>
    <message>
        <source>R&amp;X text:</source>
        <translation>Texto R&amp;X:</translation>
    </message>
    <message>
        <source>Use the automation service&apos;s &amp;PTT call</source>
        <translation>Usar la llamada &amp;PTT del servicio de automatización</translation>
    </message>
    <message>
        <source>&lt;b&gt;Test keys the rig: it transmits for one second.&lt;/b&gt; Connect an antenna or a dummy load and choose a free frequency first.</source>
        <translation>&lt;b&gt;La prueba hace transmitir al equipo durante un segundo.&lt;/b&gt; Conecte antes una antena o una carga ficticia y elija una frecuencia libre.</translation>
    </message>
    <message>
        <source>&amp;Test (transmits for 1 s)</source>
        <translation>&amp;Probar (transmite 1 s)</translation>
    </message>
    <message>
        <source>Footswitch position</source>
        <translation>Posición del pedal</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Resultado de la prueba</translation>
    </message>
    <message>
        <source>What the detection saw</source>
        <translation>Lo que vio la detección</translation>
    </message>
    <message>
        <source>Raises DTR and lowers RTS, then the other way round, and reads DSR, CTS, DCD and RI each way.</source>
        <translation>Activa DTR y desactiva RTS, luego al revés, y lee DSR, CTS, DCD y RI cada vez.</translation>
    </message>
    <message>
        <source>HIGH: the line raised means pressed</source>
        <translation>HIGH: línea activa significa pulsado</translation>
    </message>
    <message>
        <source>LOW: the line lowered means pressed</source>
        <translation>LOW: línea inactiva significa pulsado</translation>
    </message>
    <message>
        <source>No serial port was found. Plug the adapter in, then open the setup again.</source>
        <translation>No se encontró ningún puerto serie. Conecte el adaptador y vuelva a abrir la configuración.</translation>
    </message>
    <message>
        <source>Reading COM%1 through the open footswitch: nothing is keyed while the setup is open.</source>
        <translation>Leyendo COM%1 a través del pedal abierto: nada transmite mientras la configuración esté abierta.</translation>
    </message>
    <message>
        <source>Reading COM%1 (%2). Press the switch: the light follows it; nothing is keyed.</source>
        <translation>Leyendo COM%1 (%2). Pulse el pedal: la luz lo sigue; nada transmite.</translation>
    </message>
    <message>
        <source>No port</source>
        <translation>Sin puerto</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Pulsado</translation>
    </message>
    <message>
        <source>The port is not open, so nothing can be read: %1</source>
        <translation>El puerto no está abierto, así que no se puede leer nada: %1</translation>
    </message>
    <message>
        <source>The lines could not be read: %1</source>
        <translation>No se pudieron leer las líneas: %1</translation>
    </message>
    <message>
        <source>Step 2 of 2: release the switch, then press Detect again.</source>
        <translation>Paso 2 de 2: suelte el pedal y pulse de nuevo Detectar.</translation>
    </message>
    <message>
        <source>Step 1 of 2: hold the switch down, then press Detect.</source>
        <translation>Paso 1 de 2: mantenga pulsado el pedal y pulse Detectar.</translation>
    </message>
    <message>
        <source>Other (the texts below)</source>
        <translation>Otro (los textos de abajo)</translation>
    </message>
    <message>
        <source>Automation service (OLE, Corvane)</source>
        <translation>Servicio de automatización (OLE, Corvane)</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no CI-V address: two hex digits from 01 to DF, as the rig&apos;s menu shows it (94 for an IC-7300, A4 for an IC-705).</source>
        <translation>«%1» no es una dirección CI-V: dos dígitos hexadecimales de 01 a DF, como los muestra el menú del equipo (94 para un IC-7300, A4 para un IC-705).</translation>
    </message>
    <message>
        <source>OPEN is pressed: clear it in the main window to change the link or to test it (the test uses a connection of its own).</source>
        <translation>OPEN está pulsado: suéltelo en la ventana principal para cambiar el enlace o probarlo (la prueba usa una conexión propia).</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>La configuración no se guardó: %1</translation>
    </message>
    <message>
        <source>&amp;Footswitch:</source>
        <translation>Tip&amp;o de pedal:</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Pedal (USB or other input device)</source>
        <translation>Pedal USB (u otro dispositivo de entrada)</translation>
    </message>
    <message>
        <source>Reading the pedal %1, key %2, through the open footswitch: nothing is keyed while the setup is open. Clear OPEN to take another pedal or key.</source>
        <translation>Leyendo el pedal %1, tecla %2, a través del pedal abierto: no se transmite nada mientras la configuración esté abierta. Desactive OPEN para tomar otro pedal u otra tecla.</translation>
    </message>
    <message>
        <source>Pedal: %1 (%2), key %3. The light follows it; nothing is keyed. Choose &quot;Pedal&quot; again to take another key.</source>
        <translation>Pedal: %1 (%2), tecla %3. La luz la sigue; no se transmite nada. Elija «Pedal USB» de nuevo para tomar otra tecla.</translation>
    </message>
    <message>
        <source>Press your pedal now</source>
        <translation>Pulse el pedal ahora</translation>
    </message>
    <message>
        <source>Press your pedal first: Gorvik takes the device and the key that moved.</source>
        <translation>Pulse primero su pedal: Gorvik toma el dispositivo y la tecla que se movieron.</translation>
    </message>
    <message>
        <source>Press your pedal now: the first key pressed on any input device Gorvik can read is taken. None is taken from other programs; nothing is keyed. Input devices watched: %1.</source>
        <translation>Pulse ahora su pedal: se toma la primera tecla pulsada en cualquier dispositivo de entrada que Gorvik pueda leer. A ningún otro programa se le quita ninguno; no se transmite nada. Dispositivos de entrada vigilados: %1.</translation>
    </message>
    <message>
        <source>Press your pedal now: the first key pressed on any input device Gorvik can read is taken. None is taken from other programs; nothing is keyed. Input devices watched: %1. Set now: %2, key %3.</source>
        <translation>Pulse ahora su pedal: se toma la primera tecla pulsada en cualquier dispositivo de entrada que Gorvik pueda leer. A ningún otro programa se le quita ninguno; no se transmite nada. Dispositivos de entrada vigilados: %1. Ajuste actual: %2, tecla %3.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>OLE Link - PORT %1: OPEN</source>
        <translation>Enlace OLE - PUERTO %1: ABIERTO</translation>
    </message>
    <message>
        <source>OLE Link - PORT%1: CLOSED</source>
        <translation>Enlace OLE - PUERTO%1: CERRADO</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PORT %3: OPEN</source>
        <translation>TCP: %1 puerto %2 - PUERTO %3: ABIERTO</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PORT%3: CLOSED</source>
        <translation>TCP: %1 puerto %2 - PUERTO%3: CERRADO</translation>
    </message>
    <message>
        <source>TCP Disconnected - PORT %1: OPEN</source>
        <translation>TCP desconectado - PUERTO %1: ABIERTO</translation>
    </message>
    <message>
        <source>TCP Disconnected - PORT%1: CLOSED</source>
        <translation>TCP desconectado - PUERTO%1: CERRADO</translation>
    </message>
    <message>
        <source>OLE Link - PEDAL %1: OPEN</source>
        <translation>Enlace OLE - PEDAL %1: ABIERTO</translation>
    </message>
    <message>
        <source>OLE Link - PEDAL %1: CLOSED</source>
        <translation>Enlace OLE - PEDAL %1: CERRADO</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PEDAL %3: OPEN</source>
        <translation>TCP: %1 puerto %2 - PEDAL %3: ABIERTO</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PEDAL %3: CLOSED</source>
        <translation>TCP: %1 puerto %2 - PEDAL %3: CERRADO</translation>
    </message>
    <message>
        <source>TCP Disconnected - PEDAL %1: OPEN</source>
        <translation>TCP desconectado - PEDAL %1: ABIERTO</translation>
    </message>
    <message>
        <source>TCP Disconnected - PEDAL %1: CLOSED</source>
        <translation>TCP desconectado - PEDAL %1: CERRADO</translation>
    </message>
</context>
<context>
    <name>StatusView</name>
    <message>
        <source>Port closed</source>
        <translation>Puerto cerrado</translation>
    </message>
    <message>
        <source>Manual PTT holds the footswitch</source>
        <translation>El PTT manual se impone al pedal</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Puerto abierto</translation>
    </message>
</context>
<context>
    <name>SwitchProbe</name>
    <message>
        <source>The footswitch&apos;s port closed.</source>
        <translation>El puerto del pedal se cerró.</translation>
    </message>
    <message>
        <source>%1 went away (unplugged?).</source>
        <translation>%1 desapareció (¿desconectado?).</translation>
    </message>
</context>
<context>
    <name>TcpConnector</name>
    <message>
        <source>TCP Port not defined</source>
        <translation>Puerto TCP no definido</translation>
    </message>
    <message>
        <source>TCP ERROR - HOST = %1 PORT = %2</source>
        <translation>ERROR TCP - HOST = %1 PUERTO = %2</translation>
    </message>
    <message>
        <source>The rig server %1:%2 did not answer.</source>
        <translation>El servidor del equipo %1:%2 no respondió.</translation>
    </message>
</context>
<context>
    <name>TcpKeepAlive</name>
    <message>
        <source>Cannot set %1 on the TCP link: %2</source>
        <translation>No se puede fijar %1 en el enlace TCP: %2</translation>
    </message>
</context>
<context>
    <name>TcpLink</name>
    <message>
        <source>&quot;%1&quot; is not a TCP port number.</source>
        <translation>«%1» no es un número de puerto TCP.</translation>
    </message>
</context>
<context>
    <name>UdevRule</name>
    <message>
        <source># Lets the user at the screen read %1 (%2) for Gorvik.
# Save this as %3, then unplug the device and plug it in again.
</source>
        <translation># Permite al usuario frente a la pantalla leer %1 (%2) para Gorvik.
# Guárdela como %3 y después desconecte el dispositivo y vuelva a conectarlo.
</translation>
    </message>
</context>
<context>
    <name>WiringDetector</name>
    <message>
        <source>follows DTR</source>
        <translation>sigue a DTR</translation>
    </message>
    <message>
        <source>follows RTS</source>
        <translation>sigue a RTS</translation>
    </message>
    <message>
        <source>stays high</source>
        <translation>se queda alto</translation>
    </message>
    <message>
        <source>stays low</source>
        <translation>se queda bajo</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Input line %1, source line %2, active %3.</source>
        <translation>Línea de entrada %1, línea de fuente %2, activa %3.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>No line followed the switch: DSR, CTS, DCD and RI read the same with the switch held and released. Check that the switch is wired to this port, and hold it down for the first reading.</source>
        <translation>Ninguna línea siguió al pulsador: DSR, CTS, DCD y RI se leen igual con el pulsador pisado y suelto. Compruebe que el pulsador está conectado a este puerto y manténgalo pisado en la primera lectura.</translation>
    </message>
    <message>
        <source>%1 all followed the switch: it seems to join several inputs. Wire it to one input only.</source>
        <translation>%1 siguieron todas al pulsador: parece unir varias entradas. Conéctelo a una sola entrada.</translation>
    </message>
    <message>
        <source>%1 %2 while the switch is held and %3 when it is released.</source>
        <translation>%1 %2 con el pulsador pisado y %3 cuando se suelta.</translation>
    </message>
    <message>
        <source>It follows the switch one way only: the 10 kΩ resistor that joins %1 to %2 seems to be missing.</source>
        <translation>Sigue al pulsador en un solo sentido: parece faltar la resistencia de 10 kΩ que une %1 con %2.</translation>
    </message>
</context>
<context>
    <name>WiringInformation</name>
    <message>
        <source>FOOTSWITCH (PTT) by Mordane</source>
        <translation>PEDAL (PTT) de Mordane</translation>
    </message>
    <message>
        <source>RS232 WIRING:</source>
        <translation>CABLEADO RS232:</translation>
    </message>
    <message>
        <source>- R10K between (7)RTS, (6)DSR</source>
        <translation>- R10K entre (7)RTS, (6)DSR</translation>
    </message>
    <message>
        <source>- PTT between (6)DSR, (4)DTR</source>
        <translation>- PTT entre (6)DSR, (4)DTR</translation>
    </message>
    <message>
        <source>Select a valid com port (1-32)</source>
        <translation>Elija un puerto COM válido (1-32)</translation>
    </message>
    <message>
        <source>TRANSCEIVER:</source>
        <translation>TRANSCEPTOR:</translation>
    </message>
    <message>
        <source>- OLE: Via Corvane (any rig)</source>
        <translation>- OLE: a través de Corvane (cualquier equipo)</translation>
    </message>
    <message>
        <source>- TCP: Select IP and Port</source>
        <translation>- TCP: elija IP y puerto</translation>
    </message>
    <message>
        <source>MACROS (defaults):</source>
        <translation>MACROS (por defecto):</translation>
    </message>
    <message>
        <source>- TX; TX Mode</source>
        <translation>- TX; modo transmisión</translation>
    </message>
    <message>
        <source>Click OPEN</source>
        <translation>Pulse OPEN</translation>
    </message>
    <message>
        <source>Option: Check AUTO (opens at startup)</source>
        <translation>Opción: marque AUTO (abre al iniciar)</translation>
    </message>
    <message>
        <source>Clicking PTT disables the footswitch</source>
        <translation>Pulsar PTT desactiva el pedal</translation>
    </message>
</context>
<context>
    <name>frmGORVIK</name>
    <message>
        <source>Keep the window on top</source>
        <translation>Mantener la ventana encima</translation>
    </message>
    <message>
        <source>Keep Gorvik above the other windows</source>
        <translation>Mantener Gorvik por encima de las demás ventanas</translation>
    </message>
    <message>
        <source>TOP</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>TOP</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Manual PTT</source>
        <translation>PTT manual</translation>
    </message>
    <message>
        <source>Switch the rig between transmit and receive by hand; Enter does the same</source>
        <translation>Cambiar el equipo entre transmisión y recepción a mano; Intro hace lo mismo</translation>
    </message>
    <message>
        <source>PTT</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>PTT</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help on the footswitch and its wiring</source>
        <translation>Ayuda sobre el pedal y su cableado</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit Gorvik; a keyed rig is told to receive first</source>
        <translation>Salir de Gorvik; un equipo en transmisión pasa antes a recepción</translation>
    </message>
    <message>
        <source>Exit Gorvik</source>
        <translation>Salir de Gorvik</translation>
    </message>
    <message>
        <source>Open the footswitch port and link</source>
        <translation>Abrir el puerto del pedal y el enlace</translation>
    </message>
    <message>
        <source>Open the footswitch&apos;s com port and the link to the rig</source>
        <translation>Abrir el puerto COM del pedal y el enlace con el equipo</translation>
    </message>
    <message>
        <source>OPEN</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>Open com port and TCP PORT</source>
        <translation>Abrir el puerto COM y el puerto TCP</translation>
    </message>
    <message>
        <source>Open the port at start</source>
        <translation>Abrir el puerto al iniciar</translation>
    </message>
    <message>
        <source>Open the footswitch port and the link when Gorvik starts</source>
        <translation>Abrir el puerto del pedal y el enlace al iniciar Gorvik</translation>
    </message>
    <message>
        <source>AUTO</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Open Auto at Startup</source>
        <translation>Abrir automáticamente al iniciar</translation>
    </message>
    <message>
        <source>RX/TX Commands</source>
        <translation>Comandos RX/TX</translation>
    </message>
    <message>
        <source>Use the automation PTT command</source>
        <translation>Usar el comando PTT de la automatización</translation>
    </message>
    <message>
        <source>Key any rig with Corvane&apos;s PTT command instead of the command texts (OLE link only)</source>
        <translation>Pasar cualquier equipo a transmisión con el comando PTT de Corvane en vez de los textos de comando (solo enlace OLE)</translation>
    </message>
    <message>
        <source>AUTO Command for any rig (OLE only)</source>
        <translation>Comando AUTO para cualquier equipo (solo OLE)</translation>
    </message>
    <message>
        <source>Receive command text</source>
        <translation>Texto de comando de recepción</translation>
    </message>
    <message>
        <source>Sent to the rig to receive</source>
        <translation>Se envía al equipo para recibir</translation>
    </message>
    <message>
        <source>Macro for RX</source>
        <translation>Macro para RX</translation>
    </message>
    <message>
        <source>Transmit command text</source>
        <translation>Texto de comando de transmisión</translation>
    </message>
    <message>
        <source>Sent to the rig to transmit</source>
        <translation>Se envía al equipo para transmitir</translation>
    </message>
    <message>
        <source>Macro for TX</source>
        <translation>Macro para TX</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>Com Port (FootSwitch)</source>
        <translation>Puerto COM (pedal)</translation>
    </message>
    <message>
        <source>Footswitch serial port number</source>
        <translation>Número del puerto serie del pedal</translation>
    </message>
    <message>
        <source>Com port number of the footswitch, 1 to 32</source>
        <translation>Número del puerto COM del pedal, de 1 a 32</translation>
    </message>
    <message>
        <source>Comm Port (1-32)</source>
        <translation>Puerto COM (1-32)</translation>
    </message>
    <message>
        <source>Com Port (1-32)</source>
        <translation>Puerto COM (1-32)</translation>
    </message>
    <message>
        <source>Transceiver</source>
        <translation>Transceptor</translation>
    </message>
    <message>
        <source>TCP link</source>
        <translation>Enlace TCP</translation>
    </message>
    <message>
        <source>Key the rig through a rig server over TCP</source>
        <translation>Manejar el equipo a través de un servidor de control por TCP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP mode</source>
        <translation>Modo TCP</translation>
    </message>
    <message>
        <source>Rig server TCP port</source>
        <translation>Puerto TCP del servidor del equipo</translation>
    </message>
    <message>
        <source>TCP port number of the rig server, for the TCP link</source>
        <translation>Número de puerto TCP del servidor del equipo, para el enlace TCP</translation>
    </message>
    <message>
        <source>Port (Transceiver)</source>
        <translation>Puerto (transceptor)</translation>
    </message>
    <message>
        <source>Rig server address</source>
        <translation>Dirección del servidor del equipo</translation>
    </message>
    <message>
        <source>IP address or host name of the rig server, for the TCP link</source>
        <translation>Dirección IP o nombre de host del servidor del equipo, para el enlace TCP</translation>
    </message>
    <message>
        <source>IP (Transceiver)</source>
        <translation>IP (transceptor)</translation>
    </message>
    <message>
        <source>OLE link (Corvane)</source>
        <translation>Enlace OLE (Corvane)</translation>
    </message>
    <message>
        <source>Key the rig through Corvane, which must be running</source>
        <translation>Manejar el equipo a través de Corvane, que debe estar en marcha</translation>
    </message>
    <message>
        <source>OLE (Corvane)</source>
        <translation>OLE (Corvane)</translation>
    </message>
    <message>
        <source>OLE Mode (Corvane running)</source>
        <translation>Modo OLE (Corvane en marcha)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Puerto cerrado</translation>
    </message>
    <message>
        <source>Footswitch port indicator</source>
        <translation>Indicador del puerto del pedal</translation>
    </message>
    <message>
        <source>Link and port status</source>
        <translation>Estado del enlace y del puerto</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Recibiendo</translation>
    </message>
    <message>
        <source>PTT indicator</source>
        <translation>Indicador de PTT</translation>
    </message>
    <message>
        <source>Transmitting</source>
        <translation>Transmitiendo</translation>
    </message>
    <message>
        <source>Receive not delivered</source>
        <translation>Recepción no entregada</translation>
    </message>
    <message>
        <source>%1

Gorvik runs without it: should Gorvik itself end abruptly while the rig is keyed, nothing will unkey the rig.</source>
        <translation>%1

Gorvik sigue sin él: si el propio Gorvik termina de golpe mientras el equipo transmite, nada pasará el equipo a recepción.</translation>
    </message>
    <message>
        <source>Setup…</source>
        <translation>Configuración…</translation>
    </message>
</context>
<context>
    <name>frmPTTTCPConnect</name>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>IP Port</source>
        <translation>Puerto IP</translation>
    </message>
    <message>
        <source>Rig server address</source>
        <translation>Dirección del servidor del equipo</translation>
    </message>
    <message>
        <source>The address that did not answer; correct it and choose OK to try again</source>
        <translation>La dirección que no respondió; corríjala y elija Aceptar para volver a intentarlo</translation>
    </message>
    <message>
        <source>Rig server TCP port</source>
        <translation>Puerto TCP del servidor del equipo</translation>
    </message>
    <message>
        <source>The TCP port that did not answer; correct it and choose OK to try again</source>
        <translation>El puerto TCP que no respondió; corríjalo y elija Aceptar para volver a intentarlo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Try to connect again, to the address in the fields</source>
        <translation>Volver a conectar, con la dirección de los campos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Give up connecting</source>
        <translation>Dejar de intentar la conexión</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Unable to connect %1:%2
Make sure of your settings and click OK to resume or Cancel to abort</source>
        <translation>No se puede conectar con %1:%2
Revise los ajustes; Aceptar reintenta, Cancelar abandona</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Gorvik is already running but does not answer (%1). Close that copy, or end it if it hangs, then start Gorvik again.</source>
        <translation>Gorvik ya está en marcha pero no responde (%1). Cierre esa copia, o termínela si está colgada, y vuelva a iniciar Gorvik.</translation>
    </message>
</context>
</TS>
