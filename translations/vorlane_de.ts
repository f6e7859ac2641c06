<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ActingOverride</name>
    <message>
        <source>%1 (register %2)</source>
        <translation>%1 (Register %2)</translation>
    </message>
</context>
<context>
    <name>AdapterLoss</name>
    <message>
        <source>The serial adapter on %1 has gone away (unplugged or without power). The connection to the drive has ended and nothing was sent to the drive after that. Plug the adapter in again and connect again.</source>
        <translation>Der serielle Adapter an %1 ist nicht mehr vorhanden (ausgesteckt oder ohne Strom). Die Verbindung zum Antrieb ist beendet; danach wurde nichts mehr an den Antrieb gesendet. Stecken Sie den Adapter wieder ein und verbinden Sie erneut.</translation>
    </message>
</context>
<context>
    <name>ApplyNotes</name>
    <message>
        <source>&lt;br&gt;The exchange that wrote %1 got no good reply: whether the drive took these values is not known.</source>
        <translation>&lt;br&gt;Auf das Telegramm, das %1 schrieb, kam keine gültige Antwort: ob der Antrieb diese Werte übernommen hat, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The drive&apos;s error flags were up after the exchange that wrote %1. Written again one per exchange, none of them was refused: which write the flags came from is not known.</source>
        <translation>&lt;br&gt;Nach dem Telegramm, das %1 schrieb, waren Fehler-Flags des Antriebs gesetzt. Einzeln je Telegramm erneut geschrieben, wurde keiner davon abgelehnt: von welchem Schreibvorgang die Flags stammen, ist nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>BusOverview</name>
    <message>
        <source>%1 (Vantix %2)</source>
        <translation>%1 (Vantix %2)</translation>
    </message>
    <message>
        <source>Fault stopped</source>
        <translation>Störungsstopp</translation>
    </message>
    <message>
        <source>Fault stopped: %1</source>
        <translation>Störungsstopp: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Störungen</translation>
    </message>
    <message>
        <source>STO</source>
        <translation>STO</translation>
    </message>
    <message>
        <source>Bus voltage</source>
        <translation>Zwischenkreisspannung</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>In its bootloader</source>
        <translation>Im Bootloader</translation>
    </message>
    <message>
        <source>Waiting for its first reply</source>
        <translation>Wartet auf die erste Antwort</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Antwortet</translation>
    </message>
    <message>
        <source>Spoiled reply</source>
        <translation>Gestörte Antwort</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Antwortet nicht</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>%1 seit %2</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>%1 A</source>
        <translation>%1 A</translation>
    </message>
</context>
<context>
    <name>BusOverviewDialog</name>
    <message>
        <source>Bus overview</source>
        <translation>Busübersicht</translation>
    </message>
    <message>
        <source>Every drive the last scan found on %1, read in turn between the connected drive&apos;s polls; nothing is written to them. Double-click a drive to connect to it.</source>
        <translation>Jeder Antrieb, den die letzte Suche an %1 gefunden hat, der Reihe nach zwischen den Abfragen des verbundenen Antriebs gelesen; nichts wird in sie geschrieben. Doppelklicken Sie auf einen Antrieb, um sich mit ihm zu verbinden.</translation>
    </message>
</context>
<context>
    <name>Capture</name>
    <message>
        <source>Incomplete capture: the download stopped after %1 of %2 samples, so only the time steps read before that are shown.</source>
        <translation>Unvollständige Aufzeichnung: Der Download brach nach %1 von %2 Abtastwerten ab, daher werden nur die bis dahin gelesenen Zeitschritte angezeigt.</translation>
    </message>
    <message>
        <source>The drive refused the capture settings (%1 Hz, sample-rate divider %2), so no capture was started.</source>
        <translation>Der Antrieb hat die Aufzeichnungseinstellungen abgelehnt (%1 Hz, Teiler der Abtastrate %2), daher wurde keine Scope-Aufzeichnung gestartet.</translation>
    </message>
    <message>
        <source>This drive takes sample rates from %1 Hz to %2 Hz.</source>
        <translation>Dieser Antrieb unterstützt Abtastraten von %1 Hz bis %2 Hz.</translation>
    </message>
</context>
<context>
    <name>CaptureChannel</name>
    <message>
        <source>Torque setpoint [A]</source>
        <translation>Drehmoment-Sollwert [A]</translation>
    </message>
    <message>
        <source>Torque achieved [A]</source>
        <translation>Drehmoment-Istwert [A]</translation>
    </message>
    <message>
        <source>Velocity setpoint</source>
        <translation>Geschwindigkeits-Sollwert</translation>
    </message>
    <message>
        <source>Velocity achieved</source>
        <translation>Geschwindigkeits-Istwert</translation>
    </message>
    <message>
        <source>Position setpoint</source>
        <translation>Lage-Sollwert</translation>
    </message>
    <message>
        <source>Position achieved</source>
        <translation>Lage-Istwert</translation>
    </message>
    <message>
        <source>Tracking error</source>
        <translation>Schleppfehler</translation>
    </message>
    <message>
        <source>Output voltage [%]</source>
        <translation>Ausgangsspannung [%]</translation>
    </message>
    <message>
        <source>HV bus voltage [VDC]</source>
        <translation>Zwischenkreisspannung [VDC]</translation>
    </message>
    <message>
        <source>Debug 1</source>
        <translation>Debug 1</translation>
    </message>
    <message>
        <source>Debug 2</source>
        <translation>Debug 2</translation>
    </message>
    <message>
        <source>Flux current</source>
        <translation>Flussstrom</translation>
    </message>
    <message>
        <source>Flux voltage</source>
        <translation>Flussspannung</translation>
    </message>
</context>
<context>
    <name>CommErrorReport</name>
    <message>
        <source>* NoDevice (interface)&lt;br&gt;</source>
        <translation>* NoDevice (kein Gerät an der Schnittstelle)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* InvalidParameter (API)&lt;br&gt;</source>
        <translation>* InvalidParameter (ungültiger Parameter, API)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Communication (cheksum mismatch)&lt;br&gt;</source>
        <translation>* Communication (Kommunikationsfehler: Prüfsumme stimmt nicht)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* DataLegth (timeout or app error)&lt;br&gt;</source>
        <translation>* DataLegth (Datenlänge: Zeitüberschreitung oder Anwendungsfehler)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* BusError&lt;br&gt;</source>
        <translation>* BusError (Busfehler)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Command fail (NACK)&lt;br&gt;</source>
        <translation>* Befehl fehlgeschlagen (NACK)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Invalid param address&lt;br&gt;</source>
        <translation>* Ungültige Parameteradresse&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Invalid param value&lt;br&gt;</source>
        <translation>* Ungültiger Parameterwert&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Value too high&lt;br&gt;</source>
        <translation>* Wert zu hoch&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Value too low&lt;br&gt;</source>
        <translation>* Wert zu niedrig&lt;br&gt;</translation>
    </message>
    <message>
        <source>The drive did not answer reliably while it was being identified, so it was not connected and nothing was written to it.&lt;br&gt;Communication error flags: &lt;br&gt;%1&lt;br&gt;Try connecting again. If this repeats, see troubleshooting at %2</source>
        <translation>Der Antrieb hat bei der Identifizierung nicht zuverlässig geantwortet. Er wurde daher nicht verbunden, und es wurde nichts in ihn geschrieben.&lt;br&gt;Kommunikationsfehler-Flags: &lt;br&gt;%1&lt;br&gt;Versuchen Sie erneut zu verbinden. Wenn dies wiederholt auftritt, siehe Fehlersuche unter %2</translation>
    </message>
    <message>
        <source>Communication error flags: &lt;br&gt;%1&lt;br&gt;Disconnected. See troubleshooting at %2</source>
        <translation>Kommunikationsfehler-Flags: &lt;br&gt;%1&lt;br&gt;Verbindung getrennt. Siehe Fehlersuche unter %2</translation>
    </message>
    <message>
        <source>Communication error, disconnected.</source>
        <translation>Kommunikationsfehler, Verbindung getrennt.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Device errors: &lt;br&gt;%1</source>
        <translation>&lt;br&gt;Gerätefehler: &lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Occurred while accessing parameter: name=%1, addr=%2, GUI value=%3, HW value=%4</source>
        <translation>Aufgetreten beim Zugriff auf Parameter: Name=%1, Adresse=%2, Wert im Programm=%3, Wert im Gerät=%4</translation>
    </message>
    <message>
        <source>* Communication (no reply)&lt;br&gt;</source>
        <translation>* Communication (Kommunikationsfehler: keine Antwort)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Communication (reply cut short or malformed)&lt;br&gt;</source>
        <translation>* Communication (Kommunikationsfehler: Antwort abgeschnitten oder fehlerhaft)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Communication&lt;br&gt;</source>
        <translation>* Communication (Kommunikationsfehler)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Communication (replies came late, after the time-out)&lt;br&gt;</source>
        <translation>* Communication (Kommunikationsfehler: Antworten kamen zu spät, nach Ablauf der Wartezeit)&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Last command failed because not connected</source>
        <translation>Letzter Befehl fehlgeschlagen: keine Verbindung</translation>
    </message>
    <message>
        <source>Invalid comm task</source>
        <translation>Ungültige Kommunikationsaufgabe</translation>
    </message>
    <message>
        <source>Unable to connect. Possibly incompatible COM adapter selected or device is already used by another application</source>
        <translation>Verbindung nicht möglich. Möglicherweise ist ein ungeeigneter COM-Adapter gewählt oder das Gerät wird bereits von einer anderen Anwendung verwendet</translation>
    </message>
    <message>
        <source>Connect failed</source>
        <translation>Verbinden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Unsupported device connected, try upgrading Vorlane</source>
        <translation>Nicht unterstütztes Gerät verbunden, aktualisieren Sie Vorlane</translation>
    </message>
    <message>
        <source>Unsupported device model connected. Try upgrading Vorlane to latest version. Connected device ID %1</source>
        <translation>Nicht unterstütztes Gerätemodell verbunden. Aktualisieren Sie Vorlane auf die neueste Version. ID des verbundenen Geräts: %1</translation>
    </message>
    <message>
        <source>Connected to device in firmware upgrade mode (bootloader version %1). To begin upgrading, select file from the button below. Upgrading starts immediately after file opened.&lt;br&gt;&lt;br&gt; &lt;b&gt;Backup&lt;/b&gt; your settings before upgrade as all parameters will be reset to defaults!&lt;br&gt;&lt;br&gt;&lt;b&gt;Ensure&lt;/b&gt; that you have a firmware file designed for your hardware type and version!</source>
        <translation>Mit Gerät im Firmware-Aktualisierungsmodus verbunden (Bootloader-Version %1). Wählen Sie zum Aktualisieren mit der Schaltfläche unten eine Datei. Die Aktualisierung beginnt sofort nach dem Öffnen der Datei.&lt;br&gt;&lt;br&gt; &lt;b&gt;Sichern&lt;/b&gt; Sie Ihre Einstellungen vor der Aktualisierung, da alle Parameter auf die Standardwerte zurückgesetzt werden!&lt;br&gt;&lt;br&gt;&lt;b&gt;Stellen Sie sicher&lt;/b&gt;, dass die Firmwaredatei für Ihren Hardwaretyp und Ihre Hardwareversion bestimmt ist!</translation>
    </message>
    <message>
        <source> = chip firmware memory checksum mismatch</source>
        <translation> = Prüfsumme des Firmwarespeichers im Chip stimmt nicht</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; The device seem to have some fault bits active (%1 hex%2). This could mean that the last upgrade of firmware has failed, or internal memory of device has corrupted. If this happens randomly, check voltage supply stability and EMI noise. You may continue FW upgrade normally.</source>
        <translation>&lt;br&gt;&lt;b&gt;Hinweis:&lt;/b&gt; Im Gerät scheinen Störungsbits gesetzt zu sein (%1 hex%2). Möglicherweise ist die letzte Firmware-Aktualisierung fehlgeschlagen oder der interne Speicher des Geräts beschädigt. Tritt dies sporadisch auf, prüfen Sie die Stabilität der Spannungsversorgung und elektromagnetische Störungen. Sie können die Firmware-Aktualisierung normal fortsetzen.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Parameter override %1 was not written: its address %2 and value %3 must lie within 1 to %4 and %5 to %6.</source>
        <translation>Parameterüberschreibung %1 wurde nicht geschrieben: Die Parameteradresse %2 muss zwischen 1 und %4 und der Wert %3 zwischen %5 und %6 liegen.</translation>
    </message>
    <message>
        <source>Measure function is available only in VARO drive models</source>
        <translation>Die Messfunktion gibt es nur bei VARO-Antrieben</translation>
    </message>
    <message>
        <source>Measure function requires newer firmware version</source>
        <translation>Die Messfunktion erfordert eine neuere Firmwareversion</translation>
    </message>
    <message>
        <source>Measurement failed. Ensure that all required conditions are met. See &lt;i&gt;%1/wiki/Measure_motor_resistance_and_inductance_in_Vorlane&lt;/i&gt;</source>
        <translation>Messung fehlgeschlagen. Stellen Sie sicher, dass alle Voraussetzungen erfüllt sind. Siehe &lt;i&gt;%1/wiki/Measure_motor_resistance_and_inductance_in_Vorlane&lt;/i&gt;</translation>
    </message>
    <message>
        <source>No connection, no data</source>
        <translation>Keine Verbindung, keine Daten</translation>
    </message>
    <message>
        <source>Downloading..</source>
        <translation>Wird geladen..</translation>
    </message>
    <message>
        <source>No scope channels selected. Select at least one.</source>
        <translation>Keine Scope-Kanäle gewählt. Wählen Sie mindestens einen.</translation>
    </message>
    <message>
        <source>Scope waiting..</source>
        <translation>Scope wartet..</translation>
    </message>
</context>
<context>
    <name>FaultHistory</name>
    <message>
        <source>%1 on</source>
        <translation>%1 ein</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>First reading</source>
        <translation>Erste Ablesung</translation>
    </message>
    <message>
        <source>%1 fault present</source>
        <translation>Störung %1 liegt an</translation>
    </message>
    <message>
        <source>no faults</source>
        <translation>keine Störungen</translation>
    </message>
    <message>
        <source>%1 fault appeared</source>
        <translation>Störung %1 aufgetreten</translation>
    </message>
    <message>
        <source>%1 fault cleared</source>
        <translation>Störung %1 nicht mehr aktiv</translation>
    </message>
    <message>
        <source>(fault location IDs %1, %2)</source>
        <translation>(Störungsort-IDs %1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>(%n older event(s) not kept)</source>
        <translation>
            <numerusform>(%n älteres Ereignis nicht aufbewahrt)</numerusform>
            <numerusform>(%n ältere Ereignisse nicht aufbewahrt)</numerusform>
        </translation>
    </message>
    <message>
        <source>fault bit %1</source>
        <translation>Störungsbit %1</translation>
    </message>
    <message>
        <source>%1 present</source>
        <translation>%1 liegt an</translation>
    </message>
    <message>
        <source>%1 appeared</source>
        <translation>%1 aufgetreten</translation>
    </message>
    <message>
        <source>%1 cleared</source>
        <translation>%1 nicht mehr aktiv</translation>
    </message>
    <message>
        <source>Connected again, no change since the last poll before</source>
        <translation>Wieder verbunden, keine Änderung seit der letzten Abfrage davor</translation>
    </message>
    <message>
        <source>Connected again, since the last poll before: %1</source>
        <translation>Wieder verbunden, seit der letzten Abfrage davor: %1</translation>
    </message>
</context>
<context>
    <name>FaultHistoryDialog</name>
    <message>
        <source>Fault history</source>
        <translation>Störungsverlauf</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>No status poll has been read on this connection yet.</source>
        <translation>Auf dieser Verbindung wurde noch kein Zustand abgefragt.</translation>
    </message>
    <message>
        <source>Changes of the drive&apos;s faults and of the status bits that stop it (enabled, fault stopped, permanent stop, STO), newest first. Kept across reconnections to the same drive, until another drive is connected.</source>
        <translation>Änderungen der Störungen des Antriebs und der Zustandsbits, die ihn anhalten (freigegeben, Störungsstopp, Dauerstopp, STO), neueste zuerst. Bleibt über erneute Verbindungen mit demselben Antrieb erhalten, bis ein anderer Antrieb verbunden wird.</translation>
    </message>
</context>
<context>
    <name>FirmwareFile</name>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unknown file type</source>
        <translation>Unbekannter Dateityp</translation>
    </message>
    <message>
        <source>Unsupported FW file version</source>
        <translation>Nicht unterstützte Version der Firmwaredatei</translation>
    </message>
    <message>
        <source>Selected firmware file not meant for the connected device type</source>
        <translation>Die gewählte Firmwaredatei ist nicht für den verbundenen Gerätetyp bestimmt</translation>
    </message>
    <message>
        <source>File corrupted</source>
        <translation>Datei beschädigt</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>File contains no firmware (its image is empty)</source>
        <translation>Die Datei enthält keine Firmware (ihr Abbild ist leer)</translation>
    </message>
    <message>
        <source>The firmware image is only %1 bytes long, less than one upload block of %2 bytes: too small to be a drive&apos;s firmware</source>
        <translation>Das Firmware-Abbild ist nur %1 Byte lang, weniger als ein Übertragungsblock von %2 Byte: zu klein für die Firmware eines Antriebs</translation>
    </message>
    <message>
        <source>The Vantix image is only %1 bytes long, less than one upload block of %2 bytes: too small to be a drive&apos;s firmware</source>
        <translation>Das Vantix-Abbild ist nur %1 Byte lang, weniger als ein Übertragungsblock von %2 Byte: zu klein für die Firmware eines Antriebs</translation>
    </message>
</context>
<context>
    <name>FirmwareInstaller</name>
    <message>
        <source>Uploaded bytes: %1</source>
        <translation>Übertragene Bytes: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>%1 firmware file loaded successfully</source>
        <translation>Firmwaredatei %1 erfolgreich geladen</translation>
    </message>
    <message>
        <source>Flashing I/O CPU firmware failed. Power off, reconnect and try again. Ensure that firmware file is compatible with your device.</source>
        <translation>Flashen der Firmware der E/A-CPU fehlgeschlagen. Schalten Sie aus, verbinden Sie erneut und versuchen Sie es noch einmal. Stellen Sie sicher, dass die Firmwaredatei zu Ihrem Gerät passt.</translation>
    </message>
    <message>
        <source>Flashing firmware failed. Power off, reconnect and try again. Ensure that firmware file is compatible with your device.</source>
        <translation>Flashen der Firmware fehlgeschlagen. Schalten Sie aus, verbinden Sie erneut und versuchen Sie es noch einmal. Stellen Sie sicher, dass die Firmwaredatei zu Ihrem Gerät passt.</translation>
    </message>
    <message>
        <source>Flashing Vantix firmware failed. Power off, reconnect and try again. Ensure that firmware file is compatible with your device.</source>
        <translation>Flashen der Vantix-Firmware fehlgeschlagen. Schalten Sie aus, verbinden Sie erneut und versuchen Sie es noch einmal. Stellen Sie sicher, dass die Firmwaredatei zu Ihrem Gerät passt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;All done with success!&lt;/b&gt; Drive has been started with one-time bus address of 16 and you may connect to it now via Connect button. To return using normal device address, power off, change device address and power up again.</source>
        <translation>&lt;b&gt;Erfolgreich abgeschlossen!&lt;/b&gt; Der Antrieb wurde mit der einmaligen Busadresse 16 gestartet; Sie können sich jetzt über die Schaltfläche Verbinden mit ihm verbinden. Um zur gewohnten Busadresse zurückzukehren, schalten Sie aus, stellen die Busadresse ein und schalten wieder ein.</translation>
    </message>
    <message>
        <source>&lt;b&gt;STEP1: I/O side firmware&lt;/b&gt;</source>
        <translation>&lt;b&gt;SCHRITT 1: Firmware der E/A-Seite&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Uploading firmware&lt;/b&gt;</source>
        <translation>&lt;b&gt;Firmware wird übertragen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Erasing IO side firmware on device...</source>
        <translation>Firmware der E/A-Seite im Gerät wird gelöscht...</translation>
    </message>
    <message>
        <source>Erasing existing firmware on device...</source>
        <translation>Vorhandene Firmware im Gerät wird gelöscht...</translation>
    </message>
    <message>
        <source>Done. Uploading new IO side firmware...</source>
        <translation>Fertig. Neue Firmware der E/A-Seite wird übertragen...</translation>
    </message>
    <message>
        <source>Done. Uploading new firmware...</source>
        <translation>Fertig. Neue Firmware wird übertragen...</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Write protecting flash.</source>
        <translation>Flash-Speicher wird schreibgeschützt.</translation>
    </message>
    <message>
        <source>I/O side flash contents verified and passed</source>
        <translation>Flash-Inhalt der E/A-Seite geprüft und in Ordnung</translation>
    </message>
    <message>
        <source>Device memory contents verified and passed</source>
        <translation>Speicherinhalt des Geräts geprüft und in Ordnung</translation>
    </message>
    <message>
        <source>&lt;b&gt;STEP2: Vantix firmware&lt;/b&gt;</source>
        <translation>&lt;b&gt;SCHRITT 2: Vantix-Firmware&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The FW file does not contain Vantix firmware, previously installed Vantix FW will remain intact</source>
        <translation>Die Firmwaredatei enthält keine Vantix-Firmware; die bisher installierte Vantix-Firmware bleibt unverändert</translation>
    </message>
    <message>
        <source>Flashing Vantix firmware (takes about 20 secs)...</source>
        <translation>Vantix-Firmware wird geflasht (dauert etwa 20 s)...</translation>
    </message>
    <message>
        <source>Vantix flash contents verified and passed</source>
        <translation>Vantix-Flash-Inhalt geprüft und in Ordnung</translation>
    </message>
    <message>
        <source>Errors occurred: %1</source>
        <translation>Fehler aufgetreten: %1</translation>
    </message>
    <message>
        <source>The installed firmware did not pass device&apos;s verification (possible checksum error or icompatible FW)! Flashing failed.</source>
        <translation>Die installierte Firmware hat die Prüfung des Geräts nicht bestanden (möglicherweise Prüfsummenfehler oder unpassende Firmware)! Flashen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The adapter went away during the installation: the drive stays in its bootloader without a complete firmware and does not start it. To resume, plug the adapter in again, connect to the drive in firmware upgrade mode and install the firmware file again.</source>
        <translation>Der Adapter ist während der Installation verschwunden: Der Antrieb bleibt ohne vollständige Firmware in seinem Bootloader und startet sie nicht. Zum Fortsetzen stecken Sie den Adapter wieder ein, verbinden sich mit dem Antrieb im Firmware-Aktualisierungsmodus und installieren die Firmwaredatei erneut.</translation>
    </message>
</context>
<context>
    <name>GraphExport</name>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Konnte %1 nicht speichern: %2</translation>
    </message>
</context>
<context>
    <name>GraphPage</name>
    <message>
        <source>Vorlane servo scope</source>
        <translation>Vorlane Servo-Scope</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>Als Datei speichern</translation>
    </message>
    <message>
        <source>Restore zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Switch to help browser</source>
        <translation>Zur Hilfe wechseln</translation>
    </message>
    <message>
        <source>Click and drag on graph to zoom</source>
        <translation>Zum Zoomen im Diagramm klicken und ziehen</translation>
    </message>
    <message>
        <source>%1 (previous)</source>
        <translation>%1 (vorherige)</translation>
    </message>
    <message>
        <source>Hide previous capture</source>
        <translation>Vorherige Aufzeichnung ausblenden</translation>
    </message>
    <message>
        <source>Show previous capture</source>
        <translation>Vorherige Aufzeichnung anzeigen</translation>
    </message>
</context>
<context>
    <name>LateReplies</name>
    <message>
        <source>Replies came late: the adapter hands them over after the scan&apos;s time-out of %1 ms (a slow USB bridge, or a USB pass-through into a virtual machine), so drives may be missing from the list. Lower the adapter&apos;s latency or connect it to this computer directly.</source>
        <translation>Antworten kamen zu spät: Der Adapter gibt sie erst nach der Wartezeit der Suche von %1 ms weiter (eine langsame USB-Brücke oder eine USB-Durchreichung in eine virtuelle Maschine), daher können Antriebe in der Liste fehlen. Verringern Sie die Latenz des Adapters oder schließen Sie ihn direkt an diesen Computer an.</translation>
    </message>
</context>
<context>
    <name>LinkHealth</name>
    <message>
        <source>round trip %1 ms</source>
        <translation>Umlaufzeit %1 ms</translation>
    </message>
    <message>
        <source>no replies</source>
        <translation>keine Antworten</translation>
    </message>
    <message>
        <source>%1 exchanges/s, %2, %3 failed</source>
        <translation>%1 Telegramme/s, %2, %3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>The adapter adds about %1 ms to every exchange.</source>
        <translation>Der Adapter verlängert jedes Telegramm um etwa %1 ms.</translation>
    </message>
    <message>
        <source>%1 On Linux, lower it with the driver&apos;s low-latency mode (Vorlane asks for it on every connect; also: setserial /dev/%2 low_latency) or by setting the adapter&apos;s latency timer to 1 ms: echo 1 | sudo tee /sys/bus/usb-serial/devices/%2/latency_timer</source>
        <translation>%1 Unter Linux senken Sie das mit dem Low-Latency-Modus des Treibers (Vorlane fordert ihn bei jedem Verbinden an; auch: setserial /dev/%2 low_latency) oder indem Sie den Latenz-Timer des Adapters auf 1 ms setzen: echo 1 | sudo tee /sys/bus/usb-serial/devices/%2/latency_timer</translation>
    </message>
    <message>
        <source>%1 The port %2 is no serial adapter&apos;s device (a pseudo-terminal, for one): what serves it adds the delay.</source>
        <translation>%1 Der Port %2 ist kein Gerät eines seriellen Adapters (etwa ein Pseudo-Terminal): die Verzögerung entsteht dort, wo er bedient wird.</translation>
    </message>
</context>
<context>
    <name>MW</name>
    <message>
        <source>Vorlane</source>
        <translation>Vorlane</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Fault limits</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;
&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Welcome to Vorlane!&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;Vorlane version %VORLANE_VERSION&lt;/p&gt;
&lt;p&gt;Vorlane configures, tunes, tests and updates Quillmark servo drives over the Ombus V2 bus. Start from the &lt;b&gt;Connect&lt;/b&gt; page, then work through the pages from left to right.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Supported drives&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Pelton drives with firmware V2.0 or later&lt;/li&gt;
&lt;li&gt;Varo drives&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;&lt;b&gt;Supported interface devices&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Quillmark Ombus V2 USB adapter&lt;/li&gt;
&lt;li&gt;Standard RS485 adapters (USB or built-in serial port)&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;&lt;b&gt;Where to get help&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;The help pane on the right shows the user guide page of the selected page.&lt;/li&gt;
&lt;li&gt;The &lt;a href=&quot;%DOCUMENTATION_SITE/wiki/Main_Page&quot;&gt;Quillmark knowledge wiki&lt;/a&gt; collects setup guides, application notes and troubleshooting.&lt;/li&gt;
&lt;li&gt;A web search with your drive model and question finds many answers.&lt;/li&gt;
&lt;li&gt;The &lt;a href=&quot;%DOCUMENTATION_SITE/wiki/Vorlane_user_guide&quot;&gt;Vorlane user guide&lt;/a&gt; and the &lt;a href=&quot;%DOCUMENTATION_SITE/wiki/Documentation&quot;&gt;drive documentation&lt;/a&gt;.&lt;/li&gt;
&lt;li&gt;The &lt;a href=&quot;%DOCUMENTATION_SITE/forum/&quot;&gt;Quillmark user forums&lt;/a&gt;.&lt;/li&gt;
&lt;li&gt;Your reseller.&lt;/li&gt;
&lt;li&gt;&lt;a href=&quot;%DOCUMENTATION_SITE/wiki/Support&quot;&gt;Quillmark support&lt;/a&gt;.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;
&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Willkommen bei Vorlane!&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;Vorlane Version %VORLANE_VERSION&lt;/p&gt;
&lt;p&gt;Vorlane konfiguriert, optimiert, testet und aktualisiert Quillmark-Servoantriebe über den Ombus-V2-Bus. Beginnen Sie auf der Seite &lt;b&gt;Verbinden&lt;/b&gt; und arbeiten Sie dann die Seiten von links nach rechts durch.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Unterstützte Antriebe&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Pelton-Antriebe mit Firmware V2.0 oder neuer&lt;/li&gt;
&lt;li&gt;Varo-Antriebe&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;&lt;b&gt;Unterstützte Schnittstellengeräte&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Quillmark Ombus V2 USB-Adapter&lt;/li&gt;
&lt;li&gt;Standard-RS485-Adapter (USB oder eingebaute serielle Schnittstelle)&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;&lt;b&gt;Hilfe erhalten&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Der Hilfebereich rechts zeigt die Seite des Benutzerhandbuchs zur gewählten Seite (auf Englisch).&lt;/li&gt;
&lt;li&gt;Das &lt;a href=&quot;%DOCUMENTATION_SITE/wiki/Main_Page&quot;&gt;Quillmark-Wissens-Wiki&lt;/a&gt; sammelt Einrichtungsanleitungen, Applikationshinweise und Hilfe zur Fehlersuche.&lt;/li&gt;
&lt;li&gt;Eine Websuche mit Ihrem Antriebsmodell und Ihrer Frage liefert viele Antworten.&lt;/li&gt;
&lt;li&gt;Das &lt;a href=&quot;%DOCUMENTATION_SITE/wiki/Vorlane_user_guide&quot;&gt;Vorlane-Benutzerhandbuch&lt;/a&gt; und die &lt;a href=&quot;%DOCUMENTATION_SITE/wiki/Documentation&quot;&gt;Antriebsdokumentation&lt;/a&gt;.&lt;/li&gt;
&lt;li&gt;Die &lt;a href=&quot;%DOCUMENTATION_SITE/forum/&quot;&gt;Quillmark-Benutzerforen&lt;/a&gt;.&lt;/li&gt;
&lt;li&gt;Ihr Händler.&lt;/li&gt;
&lt;li&gt;Der &lt;a href=&quot;%DOCUMENTATION_SITE/wiki/Support&quot;&gt;Quillmark-Support&lt;/a&gt;.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Communication interface</source>
        <translation>Kommunikationsschnittstelle</translation>
    </message>
    <message>
        <source>Connect to drive</source>
        <translation>Mit Antrieb verbinden</translation>
    </message>
    <message>
        <source>Shortcut Alt+O</source>
        <translation>Tastenkürzel Alt+O</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Shortcut Alt+D</source>
        <translation>Tastenkürzel Alt+D</translation>
    </message>
    <message>
        <source>Connected device info</source>
        <translation>Angeschlossenes Gerät</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>HW type ID</source>
        <translation>HW-Typ-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Vantix firmware version</source>
        <translation>Vantix-Firmwareversion</translation>
    </message>
    <message>
        <source>I/O side firmware version</source>
        <translation>Firmwareversion E/A-Seite</translation>
    </message>
    <message>
        <source>Firmware revision ID</source>
        <translation>Firmware-Revisions-ID</translation>
    </message>
    <message>
        <source>Drive controls</source>
        <translation>Antriebssteuerung</translation>
    </message>
    <message>
        <source>Soft enable drive</source>
        <translation>Antrieb per Software freigeben</translation>
    </message>
    <message>
        <source>Force enable drive</source>
        <translation>Antriebsfreigabe erzwingen</translation>
    </message>
    <message>
        <source>Disable drive [Esc]</source>
        <translation>Antrieb sperren [Esc]</translation>
    </message>
    <message>
        <source>&amp;Clear drive faults  [Alt+R]</source>
        <translation>Störungen &amp;quittieren  [Alt+R]</translation>
    </message>
    <message>
        <source>Save settings on drive non-volatile memory</source>
        <translation>Einstellungen im nichtflüchtigen Speicher des Antriebs sichern</translation>
    </message>
    <message>
        <source>Restart drive</source>
        <translation>Antrieb neu starten</translation>
    </message>
    <message>
        <source>Install firmware</source>
        <translation>Firmware installieren</translation>
    </message>
    <message>
        <source>Load &amp;&amp; Save file</source>
        <translation>Datei laden &amp;&amp; speichern</translation>
    </message>
    <message>
        <source>Load settings from file</source>
        <translation>Einstellungen aus Datei laden</translation>
    </message>
    <message>
        <source>Shortcut Ctrl+O</source>
        <translation>Tastenkürzel Strg+O</translation>
    </message>
    <message>
        <source>Save settings to file</source>
        <translation>Einstellungen in Datei speichern</translation>
    </message>
    <message>
        <source>Shortcut Ctrl+S</source>
        <translation>Tastenkürzel Strg+S</translation>
    </message>
    <message>
        <source>Drive function</source>
        <translation>Antriebsfunktion</translation>
    </message>
    <message>
        <source>[OBO] OB Bus address offset</source>
        <translation>[OBO] Offset der OB-Busadresse</translation>
    </message>
    <message>
        <source>[CM] Control mode</source>
        <translation>[CM] Regelungsart</translation>
    </message>
    <message>
        <source>Position control</source>
        <translation>Lageregelung</translation>
    </message>
    <message>
        <source>Velocity control</source>
        <translation>Geschwindigkeitsregelung</translation>
    </message>
    <message>
        <source>Torque control</source>
        <translation>Drehmomentregelung</translation>
    </message>
    <message>
        <source>[CEN] Require software enable</source>
        <translation>[CEN] Software-Freigabe erforderlich</translation>
    </message>
    <message>
        <source>Drive will not initialize after power-on without a software command</source>
        <translation>Der Antrieb initialisiert nach dem Einschalten erst auf einen Software-Befehl</translation>
    </message>
    <message>
        <source>[CEI] Electrical interface</source>
        <translation>[CEI] Elektrische Schnittstelle</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>VARODECK (4 axis / CNC)</source>
        <translation>VARODECK (4-Achs-CNC)</translation>
    </message>
    <message>
        <source>Korabase</source>
        <translation>Korabase</translation>
    </message>
    <message>
        <source>[CEP] Require pulsing on enable input</source>
        <translation>[CEP] Pulse am Freigabeeingang erforderlich</translation>
    </message>
    <message>
        <source>Setpoint input signal</source>
        <translation>Sollwert-Eingangssignal</translation>
    </message>
    <message>
        <source>[CRI] Setpoint input </source>
        <translation>[CRI] Sollwerteingang </translation>
    </message>
    <message>
        <source>Serial only</source>
        <translation>Nur seriell</translation>
    </message>
    <message>
        <source>Pulse train &amp; Direction</source>
        <translation>Takt &amp; Richtung</translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation>Quadratur (A/B)</translation>
    </message>
    <message>
        <source>Pulse Width Modulation</source>
        <translation>Pulsweitenmodulation</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>(Reserved for future 1)</source>
        <translation>(Reserviert 1)</translation>
    </message>
    <message>
        <source>(Reserved for future 2)</source>
        <translation>(Reserviert 2)</translation>
    </message>
    <message>
        <source>[CIS] Setpoint smoothning</source>
        <translation>[CIS] Sollwertglättung</translation>
    </message>
    <message>
        <source>Smoothing reduces noise but also increases drive reaction time</source>
        <translation>Die Glättung verringert Rauschen, verlängert aber auch die Reaktionszeit des Antriebs</translation>
    </message>
    <message>
        <source>[MUL] Setpoint multiplier</source>
        <translation>[MUL] Sollwert-Multiplikator</translation>
    </message>
    <message>
        <source>Setpoint scaling factor:
1/1=100%</source>
        <translation>Skalierungsfaktor:
1/1=100%</translation>
    </message>
    <message>
        <source>[DIV] Setpoint divider</source>
        <translation>[DIV] Sollwert-Divisor</translation>
    </message>
    <message>
        <source>[CAO] Setpoint offset nulling</source>
        <translation>[CAO] Sollwert-Offsetabgleich</translation>
    </message>
    <message>
        <source>[CED] Enable direction input</source>
        <translation>[CED] Richtungseingang aktivieren</translation>
    </message>
    <message>
        <source>Unchecked=bidirectional</source>
        <translation>Nicht gesetzt = beide Richtungen</translation>
    </message>
    <message>
        <source>Motion dynamics</source>
        <translation>Bewegungsdynamik</translation>
    </message>
    <message>
        <source>[CAL] Acceleration limit</source>
        <translation>[CAL] Beschleunigungsgrenze</translation>
    </message>
    <message>
        <source>[CVL] Velocity limit</source>
        <translation>[CVL] Geschwindigkeitsgrenze</translation>
    </message>
    <message>
        <source>[CSD] Stop deceleration</source>
        <translation>[CSD] Verzögerung beim Stopp</translation>
    </message>
    <message>
        <source>[CRV] Error recovery velocity</source>
        <translation>[CRV] Geschwindigkeit der Rückfahrt</translation>
    </message>
    <message>
        <source>0 (disable recovery motion)</source>
        <translation>0 (keine Rückfahrt)</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Referenzfahrt</translation>
    </message>
    <message>
        <source>[HME] Homing enabled</source>
        <translation>[HME] Referenzfahrt aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Homing on external command</source>
        <translation>Auf externen Befehl</translation>
    </message>
    <message>
        <source>Homing on power-on</source>
        <translation>Beim Einschalten</translation>
    </message>
    <message>
        <source>[HMS] Home switch polarity</source>
        <translation>[HMS] Polarität des Referenzschalters</translation>
    </message>
    <message>
        <source>No home switch search</source>
        <translation>Keine Referenzschaltersuche</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>[HMI] Index pulse search</source>
        <translation>[HMI] Nullimpulssuche</translation>
    </message>
    <message>
        <source>No index pulse search</source>
        <translation>Keine Nullimpulssuche</translation>
    </message>
    <message>
        <source>Negative direction</source>
        <translation>Negative Richtung</translation>
    </message>
    <message>
        <source>Positive direction</source>
        <translation>Positive Richtung</translation>
    </message>
    <message>
        <source>[HMH] Hard stop detection threshold</source>
        <translation>[HMH] Erkennungsschwelle für Festanschlag</translation>
    </message>
    <message>
        <source>[HMT] Motor current limit during homing</source>
        <translation>[HMT] Motorstromgrenze während der Referenzfahrt</translation>
    </message>
    <message>
        <source>[HMV] Homing velocity limit</source>
        <translation>[HMV] Geschwindigkeitsgrenze der Referenzfahrt</translation>
    </message>
    <message>
        <source>[HMA] Homing acceleration limit</source>
        <translation>[HMA] Beschleunigungsgrenze der Referenzfahrt</translation>
    </message>
    <message>
        <source>[HMF] Offset move after homing</source>
        <translation>[HMF] Versatzfahrt nach der Referenzfahrt</translation>
    </message>
    <message>
        <source>[HFO] Full speed offset move</source>
        <translation>[HFO] Versatzfahrt mit voller Geschwindigkeit</translation>
    </message>
    <message>
        <source>[HLL] Position soft low limit</source>
        <translation>[HLL] Untere Software-Endlage</translation>
    </message>
    <message>
        <source>[HHL] Position soft high limit</source>
        <translation>[HHL] Obere Software-Endlage</translation>
    </message>
    <message>
        <source>Start homing now</source>
        <translation>Referenzfahrt jetzt starten</translation>
    </message>
    <message>
        <source>Abort homing</source>
        <translation>Referenzfahrt abbrechen</translation>
    </message>
    <message>
        <source>Stopping &amp;&amp; braking</source>
        <translation>Stoppen &amp;&amp; Bremsen</translation>
    </message>
    <message>
        <source>[BDD] Dynamic braking deceleration</source>
        <translation>[BDD] Verzögerung beim dynamischen Bremsen</translation>
    </message>
    <message>
        <source>1=slowest, 16=fastest</source>
        <translation>1=langsamste, 16=schnellste</translation>
    </message>
    <message>
        <source>[BED] Mech brake engage delay</source>
        <translation>[BED] Einfallverzögerung der Haltebremse</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>[BER] Mech brake release delay</source>
        <translation>[BER] Lüftverzögerung der Haltebremse</translation>
    </message>
    <message>
        <source>[BAP] Mech brake assisted phasing</source>
        <translation>[BAP] Kommutierungsfindung mit Haltebremse</translation>
    </message>
    <message>
        <source>Axis mechanics</source>
        <translation>Achsmechanik</translation>
    </message>
    <message>
        <source>[AXT] Axis type &amp; units</source>
        <translation>[AXT] Achstyp &amp; Einheiten</translation>
    </message>
    <message>
        <source>Linear [mm]</source>
        <translation>Linear [mm]</translation>
    </message>
    <message>
        <source>Linear [µm]</source>
        <translation>Linear [µm]</translation>
    </message>
    <message>
        <source>Linear [inch]</source>
        <translation>Linear [Zoll]</translation>
    </message>
    <message>
        <source>Rotary [revolution]</source>
        <translation>Rotatorisch [Umdrehung]</translation>
    </message>
    <message>
        <source>Rotary [degrees]</source>
        <translation>Rotatorisch [Grad]</translation>
    </message>
    <message>
        <source>[AXS] Axis scale </source>
        <translation>[AXS] Achsskalierung </translation>
    </message>
    <message>
        <source>mm per motor revolution</source>
        <translation>mm pro Motorumdrehung</translation>
    </message>
    <message>
        <source>[AXI] Invert direction</source>
        <translation>[AXI] Richtung umkehren</translation>
    </message>
    <message>
        <source>Motor parameters</source>
        <translation>Motorparameter</translation>
    </message>
    <message>
        <source>[MT] Motor type</source>
        <translation>[MT] Motortyp</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Brush DC</source>
        <translation>DC-Bürstenmotor</translation>
    </message>
    <message>
        <source>2 phase AC or BLDC</source>
        <translation>AC 2-phasig oder BLDC</translation>
    </message>
    <message>
        <source>3 phase AC or BLDC</source>
        <translation>AC 3-phasig oder BLDC</translation>
    </message>
    <message>
        <source>Stepping motor</source>
        <translation>Schrittmotor</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://wiki.quillmark.fi/wiki/Using_stepping_motor_with_VARO&quot;&gt;Stepping motor setup guide&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://wiki.quillmark.fi/wiki/Using_stepping_motor_with_VARO&quot;&gt;Anleitung zur Schrittmotor-Einrichtung&lt;/a&gt;</translation>
    </message>
    <message>
        <source>[MMS] Maximum speed</source>
        <translation>[MMS] Maximaldrehzahl</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>U/min</translation>
    </message>
    <message>
        <source>[MPC] Pole count</source>
        <translation>[MPC] Polzahl</translation>
    </message>
    <message>
        <source>magnetic poles</source>
        <translation>Magnetpole</translation>
    </message>
    <message>
        <source>[MCC] Continuous current limit</source>
        <translation>[MCC] Dauerstromgrenze</translation>
    </message>
    <message>
        <source>[MMC] Peak current limit</source>
        <translation>[MMC] Spitzenstromgrenze</translation>
    </message>
    <message>
        <source>[MR] Coil resistance</source>
        <translation>[MR] Wicklungswiderstand</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>[ML] Coil inductance</source>
        <translation>[ML] Wicklungsinduktivität</translation>
    </message>
    <message>
        <source>Measure resistance &amp;&amp; inductance</source>
        <translation>Widerstand &amp;&amp; Induktivität messen</translation>
    </message>
    <message>
        <source>[MTC] Thermal time constant</source>
        <translation>[MTC] Thermische Zeitkonstante</translation>
    </message>
    <message>
        <source>[MPP] Peak power limit</source>
        <translation>[MPP] Spitzenleistungsgrenze</translation>
    </message>
    <message>
        <source>0 (power limit not used)</source>
        <translation>0 (keine Leistungsgrenze)</translation>
    </message>
    <message>
        <source>Watts</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>Position feedback device</source>
        <translation>Lagegeber</translation>
    </message>
    <message>
        <source>[FBD] Feedback device</source>
        <translation>[FBD] Geber</translation>
    </message>
    <message>
        <source>Quadrature encoder 1</source>
        <translation>Inkrementalgeber 1</translation>
    </message>
    <message>
        <source>Quadrature encoder 2</source>
        <translation>Inkrementalgeber 2</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>SSI Encoder</source>
        <translation>SSI-Geber</translation>
    </message>
    <message>
        <source>BiSS Encoder</source>
        <translation>BiSS-Geber</translation>
    </message>
    <message>
        <source>SinCos Encoder 16X</source>
        <translation>SinCos-Geber 16X</translation>
    </message>
    <message>
        <source>SinCos Encoder 64X</source>
        <translation>SinCos-Geber 64X</translation>
    </message>
    <message>
        <source>SinCos Encoder 256X</source>
        <translation>SinCos-Geber 256X</translation>
    </message>
    <message>
        <source>[FBR] Feedback device resolution</source>
        <translation>[FBR] Geberauflösung</translation>
    </message>
    <message>
        <source>PPR</source>
        <translation>Striche/U</translation>
    </message>
    <message>
        <source>[FBI] Invert feedback direction</source>
        <translation>[FBI] Geberrichtung umkehren</translation>
    </message>
    <message>
        <source>[FBH] Hall sensors</source>
        <translation>[FBH] Hallsensoren</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Enabled (non-inverted)</source>
        <translation>Aktiviert (nicht invertiert)</translation>
    </message>
    <message>
        <source>Enabled (inverted)</source>
        <translation>Aktiviert (invertiert)</translation>
    </message>
    <message>
        <source>Velocity feedback device</source>
        <translation>Geschwindigkeitsgeber</translation>
    </message>
    <message>
        <source>[FB2D] Feedback device</source>
        <translation>[FB2D] Geber</translation>
    </message>
    <message>
        <source>Same as position feedback device</source>
        <translation>Wie Lagegeber</translation>
    </message>
    <message>
        <source>[FB2R] Feedback device resolution</source>
        <translation>[FB2R] Geberauflösung</translation>
    </message>
    <message>
        <source>[FB2I] Invert feedback direction</source>
        <translation>[FB2I] Geberrichtung umkehren</translation>
    </message>
    <message>
        <source>Torque controller</source>
        <translation>Drehmomentregler</translation>
    </message>
    <message>
        <source>[TBW] Torque bandwidth limit</source>
        <translation>[TBW] Bandbreitengrenze des Drehmomentreglers</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Velocity controller gains</source>
        <translation>Verstärkungen des Geschwindigkeitsreglers</translation>
    </message>
    <message>
        <source>[KVP] Velocity P gain</source>
        <translation>[KVP] P-Verstärkung Geschwindigkeit</translation>
    </message>
    <message>
        <source>[KVI] Velocity I gain</source>
        <translation>[KVI] I-Verstärkung Geschwindigkeit</translation>
    </message>
    <message>
        <source>[VFF] Velocity feed-forward gain</source>
        <translation>[VFF] Geschwindigkeitsvorsteuerung</translation>
    </message>
    <message>
        <source>[AFF] Acceleration feed-forward gain</source>
        <translation>[AFF] Beschleunigungsvorsteuerung</translation>
    </message>
    <message>
        <source>Position controller gains</source>
        <translation>Verstärkungen des Lagereglers</translation>
    </message>
    <message>
        <source>[KPP] Position P gain</source>
        <translation>[KPP] P-Verstärkung Lage</translation>
    </message>
    <message>
        <source>[AD] Anti-dither</source>
        <translation>[AD] Anti-Dither</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>[PFF] Position feed-forward gain (%)</source>
        <translation>[PFF] Lagevorsteuerung (%)</translation>
    </message>
    <message>
        <source>Torque notch &amp;&amp; peaking filter</source>
        <translation>Drehmoment-Kerb- &amp;&amp; Anhebungsfilter</translation>
    </message>
    <message>
        <source>[NFF] Center frequency (set minimum to disable)</source>
        <translation>[NFF] Mittenfrequenz (Minimum = aus)</translation>
    </message>
    <message>
        <source>Filter disabled</source>
        <translation>Filter aus</translation>
    </message>
    <message>
        <source>[NFA] Attenuation (set minimum for notch filter)</source>
        <translation>[NFA] Dämpfung (Minimum = Kerbfilter)</translation>
    </message>
    <message>
        <source>Infinite (notch filter)</source>
        <translation>Unendlich (Kerbfilter)</translation>
    </message>
    <message>
        <source>[NFQ] Q factor</source>
        <translation>[NFQ] Güte (Q-Faktor)</translation>
    </message>
    <message>
        <source>Torque mode effects</source>
        <translation>Effekte im Drehmomentbetrieb</translation>
    </message>
    <message>
        <source>[TED] Damping effect</source>
        <translation>[TED] Dämpfungseffekt</translation>
    </message>
    <message>
        <source>[TEF] Friction effect</source>
        <translation>[TEF] Reibungseffekt</translation>
    </message>
    <message>
        <source>[TEI] Inertia effect</source>
        <translation>[TEI] Trägheitseffekt</translation>
    </message>
    <message>
        <source>Motor torque cogging &amp;&amp; ripple compensation</source>
        <translation>Kompensation von Rastmoment &amp;&amp; Drehmomentwelligkeit</translation>
    </message>
    <message>
        <source>[TRF1] Cogging compensation function</source>
        <translation>[TRF1] Kompensationsfunktion Rastmoment</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>[TRA1] Cogging compensation current</source>
        <translation>[TRA1] Kompensationsstrom Rastmoment</translation>
    </message>
    <message>
        <source>[TRF2] Torque ripple compensation function</source>
        <translation>[TRF2] Kompensationsfunktion Drehmomentwelligkeit</translation>
    </message>
    <message>
        <source>[TRA2] Torque ripple compensation amplitude</source>
        <translation>[TRA2] Kompensationsamplitude Drehmomentwelligkeit</translation>
    </message>
    <message>
        <source>Displaying advanced parameters. If unsure, leave them disabled or zero. These parameters should be configured after all other parameters have been properly set.</source>
        <translation>Erweiterte Parameter werden angezeigt. Im Zweifel deaktiviert oder auf null lassen. Diese Parameter sollten erst eingestellt werden, wenn alle anderen Parameter richtig eingestellt sind.</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Erweiterte Einstellungen anzeigen</translation>
    </message>
    <message>
        <source>Drive fault limits</source>
        <translation>Störungsgrenzen des Antriebs</translation>
    </message>
    <message>
        <source>[FOC] Over current tolerance</source>
        <translation>[FOC] Überstromtoleranz</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>[FOV] Over voltage fault threshold</source>
        <translation>[FOV] Störungsschwelle Überspannung</translation>
    </message>
    <message>
        <source>DC Volts </source>
        <translation>V DC </translation>
    </message>
    <message>
        <source>[FUV] Under voltage fault threshold</source>
        <translation>[FUV] Störungsschwelle Unterspannung</translation>
    </message>
    <message>
        <source>DC Volts</source>
        <translation>V DC</translation>
    </message>
    <message>
        <source>Goal deviation faults</source>
        <translation>Störungen bei Zielabweichung</translation>
    </message>
    <message>
        <source>[FFT] Goal faults filter time</source>
        <translation>[FFT] Filterzeit der Zielabweichungsstörungen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>[FPT] Position tracking error threshold</source>
        <translation>[FPT] Schleppfehlerschwelle</translation>
    </message>
    <message>
        <source>[FVT] Velocity tracking error threshold</source>
        <translation>[FVT] Schwelle der Geschwindigkeitsabweichung</translation>
    </message>
    <message>
        <source>[FEV] Over speed fault</source>
        <translation>[FEV] Störung Überdrehzahl</translation>
    </message>
    <message>
        <source>[FMO] Motion fault threshold</source>
        <translation>[FMO] Störungsschwelle Bewegung</translation>
    </message>
    <message>
        <source>0 (disabled)</source>
        <translation>0 (deaktiviert)</translation>
    </message>
    <message>
        <source>[LSF] Limit switch function</source>
        <translation>[LSF] Endschalterfunktion</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Disable torque</source>
        <translation>Drehmoment abschalten</translation>
    </message>
    <message>
        <source>Fault stop</source>
        <translation>Störungsstopp</translation>
    </message>
    <message>
        <source>Servo stop</source>
        <translation>Servostopp</translation>
    </message>
    <message>
        <source>Test stimulus generation</source>
        <translation>Testsignalerzeugung</translation>
    </message>
    <message>
        <source>[TSP1] Target setpoint 1</source>
        <translation>[TSP1] Zielsollwert 1</translation>
    </message>
    <message>
        <source>[TSD1] Delay 1</source>
        <translation>[TSD1] Verweilzeit 1</translation>
    </message>
    <message>
        <source>[TSP2] Target setpoint 2</source>
        <translation>[TSP2] Zielsollwert 2</translation>
    </message>
    <message>
        <source>[TSD2] Delay 2</source>
        <translation>[TSD2] Verweilzeit 2</translation>
    </message>
    <message>
        <source>[TSE] Enable test stimulus</source>
        <translation>[TSE] Testsignal einschalten</translation>
    </message>
    <message>
        <source>Stimulus presets</source>
        <translation>Testsignal-Vorgaben</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Tippbetrieb</translation>
    </message>
    <message>
        <source>Absolute set TSP1</source>
        <translation>Absolut auf TSP1</translation>
    </message>
    <message>
        <source>Shortcut Alt+1</source>
        <translation>Tastenkürzel Alt+1</translation>
    </message>
    <message>
        <source>Absolute set TSP2</source>
        <translation>Absolut auf TSP2</translation>
    </message>
    <message>
        <source>Shortcut Alt+2</source>
        <translation>Tastenkürzel Alt+2</translation>
    </message>
    <message>
        <source>Increment by TSP1</source>
        <translation>Um TSP1 erhöhen</translation>
    </message>
    <message>
        <source>Shortcut Alt+3</source>
        <translation>Tastenkürzel Alt+3</translation>
    </message>
    <message>
        <source>Increment by TSP2</source>
        <translation>Um TSP2 erhöhen</translation>
    </message>
    <message>
        <source>Shortcut Alt+4</source>
        <translation>Tastenkürzel Alt+4</translation>
    </message>
    <message>
        <source>Set zero setpoint</source>
        <translation>Sollwert null setzen</translation>
    </message>
    <message>
        <source>Shortcut Alt+0</source>
        <translation>Tastenkürzel Alt+0</translation>
    </message>
    <message>
        <source>Setpoint now: 0</source>
        <translation>Aktueller Sollwert: 0</translation>
    </message>
    <message>
        <source>Scope capture</source>
        <translation>Scope-Aufzeichnung</translation>
    </message>
    <message>
        <source>Signals to capture</source>
        <translation>Aufzuzeichnende Signale</translation>
    </message>
    <message>
        <source>Torque setpoint [A]</source>
        <translation>Moment-Sollwert [A]</translation>
    </message>
    <message>
        <source>Torque achieved [A]</source>
        <translation>Moment-Istwert [A]</translation>
    </message>
    <message>
        <source>Velocity setpoint</source>
        <translation>Geschw.-Sollwert</translation>
    </message>
    <message>
        <source>Velocity achieved</source>
        <translation>Geschw.-Istwert</translation>
    </message>
    <message>
        <source>Position setpoint</source>
        <translation>Lage-Sollwert</translation>
    </message>
    <message>
        <source>Position achieved</source>
        <translation>Lage-Istwert</translation>
    </message>
    <message>
        <source>Tracking error</source>
        <translation>Schleppfehler</translation>
    </message>
    <message>
        <source>Output voltage [%]</source>
        <translation>Ausgangsspannung [%]</translation>
    </message>
    <message>
        <source>HV bus voltage [VDC]</source>
        <translation>ZK-Spannung [VDC]</translation>
    </message>
    <message>
        <source>Debug 1</source>
        <translation>Debug 1</translation>
    </message>
    <message>
        <source>Debug 2</source>
        <translation>Debug 2</translation>
    </message>
    <message>
        <source>Flux current</source>
        <translation>Flussstrom</translation>
    </message>
    <message>
        <source>Flux voltage</source>
        <translation>Flussspannung</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Capture instantly</source>
        <translation>Sofort aufzeichnen</translation>
    </message>
    <message>
        <source>Capture on Apply</source>
        <translation>Bei Übernehmen aufzeichnen</translation>
    </message>
    <message>
        <source>Capture on fault</source>
        <translation>Bei Störung aufzeichnen</translation>
    </message>
    <message>
        <source>Capture on setpoint change</source>
        <translation>Bei Sollwertänderung aufzeichnen</translation>
    </message>
    <message>
        <source>Capture on setpoint change in positive direction</source>
        <translation>Bei Sollwertänderung in positive Richtung aufzeichnen</translation>
    </message>
    <message>
        <source>Continuously repeating capture</source>
        <translation>Fortlaufend wiederholte Aufzeichnung</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Shortcut Alt+S</source>
        <translation>Tastenkürzel Alt+S</translation>
    </message>
    <message>
        <source>Device state</source>
        <translation>Gerätezustand</translation>
    </message>
    <message>
        <source>No connection, no data</source>
        <translation>Keine Verbindung, keine Daten</translation>
    </message>
    <message>
        <source>Copy device state to clipboard</source>
        <translation>Gerätezustand in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Clear drive faults [Alt+R]</source>
        <translation>Störungen &amp;quittieren [Alt+R]</translation>
    </message>
    <message>
        <source>Apply [Alt+A]</source>
        <translation>Übernehmen [Alt+A]</translation>
    </message>
    <message>
        <source>Auto apply</source>
        <translation>Automatisch übernehmen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The online user guide could not be loaded: showing the offline copy. The latest guide is at &lt;a href=&quot;%DOCUMENTATION_SITE/wiki&quot;&gt;%DOCUMENTATION_SITE/wiki&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Das Online-Benutzerhandbuch konnte nicht geladen werden: Die Offline-Kopie wird angezeigt. Das aktuelle Handbuch finden Sie unter &lt;a href=&quot;%DOCUMENTATION_SITE/wiki&quot;&gt;%DOCUMENTATION_SITE/wiki&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Da&amp;tei</translation>
    </message>
    <message>
        <source>Parameter overrides</source>
        <translation>Parameterüberschreibungen</translation>
    </message>
    <message>
        <source>Stepping motor setup guide</source>
        <translation>Anleitung zur Schrittmotor-Einrichtung</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drive needs to be restarted to continue operation. You may restart manually from the Connect tab.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Der Antrieb muss neu gestartet werden, um weiterzuarbeiten. Sie können ihn auf der Seite Verbinden von Hand neu starten.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Apply settings (parameters changed)</source>
        <translation>Einstellungen übernehmen (Parameter geändert)</translation>
    </message>
    <message>
        <source>Apply settings [Alt+A]</source>
        <translation>Einstellungen übernehmen [Alt+A]</translation>
    </message>
    <message>
        <source>Welcome to Vorlane servo drive configuration software!&lt;h3&gt;Important safety information&lt;/h3&gt;Operating a servo drive requires knowledge of its electrical and mechanical hazards. Only persons with sufficient electrical and machinery safety skills may install and commission the devices configured with this software.&lt;br&gt;&lt;br&gt;Quillmark is not responsible for any damage caused by improper installation or use.&lt;h3&gt;Limited warranty and liability&lt;/h3&gt;Quillmark is not liable for any damage or losses caused directly or indirectly by its products. The user is responsible for the safety of the complete system.&lt;br&gt;&lt;br&gt;The warranty covers the products only.&lt;br&gt;&lt;br&gt;</source>
        <translation>Willkommen bei Vorlane, der Software zur Konfiguration von Servoantrieben!&lt;h3&gt;Wichtige Sicherheitshinweise&lt;/h3&gt;Der Betrieb eines Servoantriebs erfordert Kenntnis seiner elektrischen und mechanischen Gefahren. Nur Personen mit ausreichender Qualifikation in Elektro- und Maschinensicherheit dürfen die mit dieser Software konfigurierten Geräte installieren und in Betrieb nehmen.&lt;br&gt;&lt;br&gt;Quillmark haftet nicht für Schäden durch unsachgemäße Installation oder Verwendung.&lt;h3&gt;Eingeschränkte Gewährleistung und Haftung&lt;/h3&gt;Quillmark haftet nicht für Schäden oder Verluste, die direkt oder indirekt durch seine Produkte verursacht werden. Der Anwender ist für die Sicherheit des Gesamtsystems verantwortlich.&lt;br&gt;&lt;br&gt;Die Gewährleistung gilt nur für die Produkte selbst.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>By clicking &lt;i&gt;I Agree&lt;/i&gt; you are agreeing these terms and conditions.</source>
        <translation>Mit einem Klick auf &lt;i&gt;Ich stimme zu&lt;/i&gt; stimmen Sie diesen Bedingungen zu.</translation>
    </message>
    <message>
        <source>This software will exit as Disagree button was clicked. You may contact Quillmark Oy to obtain customized agreement.</source>
        <translation>Die Software wird beendet, da Sie auf „Ablehnen“ geklickt haben. Für eine angepasste Vereinbarung wenden Sie sich bitte an die Quillmark Oy.</translation>
    </message>
    <message>
        <source>Homing hard stop threshold [HMH] is near or above position tracking error threshold [FPT]. This means that tracking error fault might occur before hard stop detection. Recommendation: reduce HMH or increase FPT.</source>
        <translation>Die Festanschlagschwelle der Referenzfahrt [HMH] liegt nahe an oder über der Schleppfehlerschwelle [FPT]. Dadurch kann eine Schleppfehlerstörung auftreten, bevor der Festanschlag erkannt wird. Empfehlung: HMH verringern oder FPT erhöhen.</translation>
    </message>
    <message>
        <source>Over speed fault threshold [FEV] is near or less than Velocity limit [CVL]. This means that over speed fault might occur during normal operation. Recommendation: reduce CVL or increase FEV.</source>
        <translation>Die Überdrehzahlschwelle [FEV] liegt nahe an oder unter der Geschwindigkeitsgrenze [CVL]. Dadurch kann im normalen Betrieb eine Überdrehzahlstörung auftreten. Empfehlung: CVL verringern oder FEV erhöhen.</translation>
    </message>
    <message>
        <source>Stable operation of homing function requires proper tuning of Position control mode as well. Make sure that position control mode is well behaving before attempt homing in the selected control mode.</source>
        <translation>Eine stabile Referenzfahrt erfordert auch eine gut eingestellte Lageregelung. Stellen Sie sicher, dass die Lageregelung einwandfrei arbeitet, bevor Sie die Referenzfahrt in der gewählten Regelungsart versuchen.</translation>
    </message>
    <message>
        <source>Parameter sanity check warnings:&lt;ul&gt;</source>
        <translation>Warnungen der Parameterprüfung:&lt;ul&gt;</translation>
    </message>
    <message>
        <source>Some paramets have been changed since last Apply. Changed settings won&apos;t take effect before Apply.</source>
        <translation>Seit dem letzten Übernehmen wurden Parameter geändert. Die Änderungen werden erst mit Übernehmen wirksam.</translation>
    </message>
    <message>
        <source>Do you wish to apply changes to drive now?</source>
        <translation>Änderungen jetzt in den Antrieb übernehmen?</translation>
    </message>
    <message>
        <source>Do you wish to apply changes to drive now? You may also choose Abort to go back.</source>
        <translation>Änderungen jetzt in den Antrieb übernehmen? Mit Abbrechen kehren Sie zurück.</translation>
    </message>
    <message>
        <source>Some paramets have been changed since last Save to drive. Last changes will be lost on drive power-off if not saved.</source>
        <translation>Seit dem letzten Sichern im Antrieb wurden Parameter geändert. Die letzten Änderungen gehen beim Ausschalten des Antriebs verloren, wenn sie nicht gesichert werden.</translation>
    </message>
    <message>
        <source>Do you wish to save active settings to drive now? You may also choose Abort to go back.</source>
        <translation>Aktive Einstellungen jetzt im Antrieb sichern? Mit Abbrechen kehren Sie zurück.</translation>
    </message>
    <message>
        <source>Some recently changed parameters or faults require drive restart (Permanent stop state is on). If this repeats, check parameters and device status page.</source>
        <translation>Kürzlich geänderte Parameter oder Störungen erfordern einen Neustart des Antriebs (Zustand Dauerstopp ist aktiv). Wenn dies wiederholt auftritt, prüfen Sie die Parameter und den Gerätezustand.</translation>
    </message>
    <message>
        <source>Do you wish to restart device now?</source>
        <translation>Gerät jetzt neu starten?</translation>
    </message>
    <message>
        <source>Searching devices...</source>
        <translation>Geräte werden gesucht...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose device to connect. Device doesn&apos;t appear? See &lt;a href=&quot;%1/wiki/Device_connection_troubleshooting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0057ae;&quot;&gt;troubleshooting&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie das Gerät, mit dem verbunden werden soll. Gerät fehlt? Siehe &lt;a href=&quot;%1/wiki/Device_connection_troubleshooting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0057ae;&quot;&gt;Fehlersuche&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open firmware file</source>
        <translation>Firmwaredatei öffnen</translation>
    </message>
    <message>
        <source>Firmware file (*.qmf)</source>
        <translation>Firmwaredatei (*.qmf)</translation>
    </message>
    <message>
        <source>Restarting device</source>
        <translation>Gerät wird neu gestartet</translation>
    </message>
    <message>
        <source>Loading of online documentation Wiki failed (no internet?), displaying an offline copy. It is advised to check out latest documentation at &lt;a&gt;</source>
        <translation>Die Online-Dokumentation (Wiki) konnte nicht geladen werden (kein Internet?); eine Offline-Kopie wird angezeigt. Die aktuelle Dokumentation finden Sie unter &lt;a&gt;</translation>
    </message>
    <message>
        <source>Exchanges with the drive per second, the median time from request to reply over the last few seconds, and the exchanges without a good reply since connecting. Failed exchanges point at the line: termination, grounding, cable length.</source>
        <translation>Telegramme mit dem Antrieb pro Sekunde (je Anfrage und Antwort), der Median der Zeit von Anfrage bis Antwort über die letzten Sekunden und die Telegramme ohne gültige Antwort seit dem Verbinden. Fehlgeschlagene Telegramme deuten auf die Leitung hin: Abschluss, Erdung, Kabellänge.</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Verbindung: %1</translation>
    </message>
    <message>
        <source>Save graphs to file</source>
        <translation>Diagramme in Datei speichern</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png);;Raw data as text file (*.csv)</source>
        <translation>Portable Network Graphics (*.png);;Rohdaten als Textdatei (*.csv)</translation>
    </message>
    <message>
        <source>Nothing was saved: the file name must end in .png (picture) or .csv (data).</source>
        <translation>Nichts wurde gespeichert: Der Dateiname muss auf .png (Bild) oder .csv (Daten) enden.</translation>
    </message>
    <message>
        <source>Setpoint now: </source>
        <translation>Aktueller Sollwert: </translation>
    </message>
    <message>
        <source>Drive control mode changed to position control </source>
        <translation>Die Regelungsart des Antriebs wurde auf Lageregelung umgestellt </translation>
    </message>
    <message>
        <source>Current position is %1, thus using setpoint commands may cause unexpected motion. Do you want to reset position feedback and setpoint values to zero?</source>
        <translation>Die aktuelle Position ist %1; Sollwertbefehle können daher unerwartete Bewegungen auslösen. Lage-Istwert und Sollwert auf null zurücksetzen?</translation>
    </message>
    <message>
        <source>no mode</source>
        <translation>keine Regelungsart</translation>
    </message>
    <message>
        <source>Setpoint scaling factor:
%1/%2=%3%</source>
        <translation>Skalierungsfaktor:
%1/%2=%3%</translation>
    </message>
    <message>
        <source>%1 per motor revolution</source>
        <translation>%1 pro Motorumdrehung</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Erweiterte Einstellungen ausblenden</translation>
    </message>
    <message>
        <source>Using SinCos encoder</source>
        <translation>Einsatz von SinCos-Gebern</translation>
    </message>
    <message>
        <source>Using resolver</source>
        <translation>Einsatz von Resolvern</translation>
    </message>
    <message>
        <source>Open settings file</source>
        <translation>Einstellungsdatei öffnen</translation>
    </message>
    <message>
        <source>Drive settings (*.drc)</source>
        <translation>Antriebseinstellungen (*.drc)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Ich stimme zu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Continue without applying</source>
        <translation>Ohne Übernehmen fortfahren</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Save to drive now</source>
        <translation>Jetzt im Antrieb sichern</translation>
    </message>
    <message>
        <source>Don&apos;t restart</source>
        <translation>Nicht neu starten</translation>
    </message>
    <message>
        <source>Restart drive now</source>
        <translation>Antrieb jetzt neu starten</translation>
    </message>
    <message>
        <source>This info updated only after Connect</source>
        <translation>Diese Angabe wird erst nach dem Verbinden aktualisiert</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Vorlane shows the new language when it is started again.</source>
        <translation>Vorlane zeigt die neue Sprache nach dem nächsten Start.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; operating Pelton under 70 VDC may reduce it&apos;s short circuit protection sensitivity making it vulnerable to permanent hardware damage in the case of short circuit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Warnung:&lt;/b&gt; Der Betrieb eines Pelton unter 70 VDC kann die Empfindlichkeit seines Kurzschlussschutzes verringern, sodass ein Kurzschluss die Hardware dauerhaft beschädigen kann.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; operating Varo under 20 VDC may reduce it&apos;s short circuit protection sensitivity making it vulnerable to permanent hardware damage in the case of short circuit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Warnung:&lt;/b&gt; Der Betrieb eines Varo unter 20 VDC kann die Empfindlichkeit seines Kurzschlussschutzes verringern, sodass ein Kurzschluss die Hardware dauerhaft beschädigen kann.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don&apos;t reset</source>
        <translation>Nicht zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Never reset</source>
        <translation>Nie zurücksetzen</translation>
    </message>
    <message>
        <source>Always reset</source>
        <translation>Immer zurücksetzen</translation>
    </message>
    <message>
        <source>See guide &lt;a href=&quot;%1/wiki/%2&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Siehe Anleitung &lt;a href=&quot;%1/wiki/%2&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Parameter override</source>
        <translation>Parameterüberschreibung</translation>
    </message>
    <message>
        <source>Drive address %1 is %2.

An override writes it at every apply, and the drive acts on it each time. Use address %1 as an override?</source>
        <translation>Register %1 des Antriebs ist %2.

Eine Überschreibung schreibt es bei jedem Übernehmen, und der Antrieb führt es jedes Mal aus. Register %1 als Überschreibung verwenden?</translation>
    </message>
    <message>
        <source>Compare with file…</source>
        <translation>Mit Datei vergleichen…</translation>
    </message>
    <message>
        <source>List what a settings file would change on the pages, before anything is loaded</source>
        <translation>Zeigt, was eine Einstellungsdatei auf den Seiten ändern würde, bevor etwas geladen wird</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Verlauf…</translation>
    </message>
    <message>
        <source>Changes of the faults and stop conditions seen on this connection</source>
        <translation>Änderungen der Störungen und Stoppbedingungen auf dieser Verbindung</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Protokollieren…</translation>
    </message>
    <message>
        <source>Record every status poll to a CSV file while connected</source>
        <translation>Protokolliert während der Verbindung jede Zustandsabfrage in eine CSV-Datei</translation>
    </message>
    <message>
        <source>Compare with settings file</source>
        <translation>Mit Einstellungsdatei vergleichen</translation>
    </message>
    <message>
        <source>Record readings to file</source>
        <translation>Messwerte in Datei protokollieren</translation>
    </message>
    <message>
        <source>Semicolon-separated values (*.csv)</source>
        <translation>Durch Semikolon getrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Protokollierung beenden</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Protokollierung in %1</translation>
    </message>
    <message>
        <source>Override %1: drive address %2, %3.</source>
        <translation>Überschreibung %1: Parameteradresse %2 des Antriebs, %3.</translation>
    </message>
    <message>
        <source>The drive holds parameter overrides that make it act:
%1</source>
        <translation>Im Antrieb sind Parameterüberschreibungen gespeichert, die Aktionen des Antriebs auslösen:
%1</translation>
    </message>
    <message>
        <source>An apply writes every override, and the drive acts on it each time. Apply without them (their addresses are written as 0), apply with them, or cancel the apply?</source>
        <translation>Jedes Übernehmen schreibt alle Überschreibungen, und der Antrieb reagiert jedes Mal darauf. Ohne sie übernehmen (ihre Parameteradressen werden als 0 geschrieben), mit ihnen übernehmen oder das Übernehmen abbrechen?</translation>
    </message>
    <message>
        <source>Apply without them</source>
        <translation>Ohne sie übernehmen</translation>
    </message>
    <message>
        <source>Apply with them</source>
        <translation>Mit ihnen übernehmen</translation>
    </message>
    <message>
        <source>Every drive on the bus</source>
        <translation>Alle Antriebe am Bus</translation>
    </message>
    <message>
        <source>Back up all drives…</source>
        <translation>Alle Antriebe sichern…</translation>
    </message>
    <message>
        <source>Save the settings of every drive the last scan found into a new folder, with a manifest of which drive each file came from</source>
        <translation>Die Einstellungen jedes Antriebs, den die letzte Suche gefunden hat, in einem neuen Ordner sichern, mit einem Verzeichnis, von welchem Antrieb jede Datei stammt</translation>
    </message>
    <message>
        <source>Compare all with backup…</source>
        <translation>Alle mit Sicherung vergleichen…</translation>
    </message>
    <message>
        <source>Compare every drive with a machine backup: what loading its file would change, and the drives missing, added or replaced</source>
        <translation>Jeden Antrieb mit einer Maschinensicherung vergleichen: was das Laden seiner Datei ändern würde, und die fehlenden, hinzugekommenen oder ersetzten Antriebe</translation>
    </message>
    <message>
        <source>Restore all from backup…</source>
        <translation>Alle aus Sicherung wiederherstellen…</translation>
    </message>
    <message>
        <source>Restore every file of a machine backup into its drive once every drive and file has passed its checks</source>
        <translation>Jede Datei einer Maschinensicherung in ihren Antrieb zurückschreiben, sobald jeder Antrieb und jede Datei die Prüfungen bestanden hat</translation>
    </message>
    <message>
        <source>Bus overview</source>
        <translation>Busübersicht</translation>
    </message>
    <message>
        <source>Every drive of the last scan with its state, faults and readings, read in turn</source>
        <translation>Jeder Antrieb der letzten Suche mit Zustand, Störungen und Messwerten, der Reihe nach gelesen</translation>
    </message>
    <message>
        <source>Scan the bus first: Connect to drive lists its drives</source>
        <translation>Zuerst den Bus durchsuchen: „Mit Antrieb verbinden“ listet seine Antriebe auf</translation>
    </message>
    <message>
        <source>Back up all drives into a new folder</source>
        <translation>Alle Antriebe in einen neuen Ordner sichern</translation>
    </message>
    <message>
        <source>Back up all drives</source>
        <translation>Alle Antriebe sichern</translation>
    </message>
    <message>
        <source>%1 holds an earlier machine backup. Replace it with the new one?</source>
        <translation>%1 enthält eine frühere Maschinensicherung. Durch die neue ersetzen?</translation>
    </message>
    <message>
        <source>Saving the settings of every drive on %1 into %2…</source>
        <translation>Die Einstellungen jedes Antriebs an %1 werden in %2 gesichert…</translation>
    </message>
    <message>
        <source>Every drive was saved into %1, with machine.json.</source>
        <translation>Jeder Antrieb wurde in %1 gesichert, mit machine.json.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <translation>%1 Nichts wurde gesichert.</translation>
    </message>
    <message>
        <source>Compare all drives with a machine backup</source>
        <translation>Alle Antriebe mit einer Maschinensicherung vergleichen</translation>
    </message>
    <message>
        <source>Compare all with backup</source>
        <translation>Alle mit Sicherung vergleichen</translation>
    </message>
    <message>
        <source>Comparing every drive on %1 with %2…</source>
        <translation>Jeder Antrieb an %1 wird mit %2 verglichen…</translation>
    </message>
    <message>
        <source>Every drive is the same as the backup.</source>
        <translation>Jeder Antrieb entspricht der Sicherung.</translation>
    </message>
    <message numerus="yes">
        <source>%n drive(s) differ from the backup. Nothing was written to any drive; double-click a drive that was compared to see its settings against its file.</source>
        <translation>
            <numerusform>%n Antrieb weicht von der Sicherung ab. In keinen Antrieb wurde etwas geschrieben; doppelklicken Sie auf einen verglichenen Antrieb, um seine Einstellungen neben seiner Datei zu sehen.</numerusform>
            <numerusform>%n Antriebe weichen von der Sicherung ab. In keinen Antrieb wurde etwas geschrieben; doppelklicken Sie auf einen verglichenen Antrieb, um seine Einstellungen neben seiner Datei zu sehen.</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the backup, left alone</source>
        <translation>nicht in der Sicherung, unverändert gelassen</translation>
    </message>
    <message>
        <source>%1 Nothing was written to any drive.</source>
        <translation>%1 In keinen Antrieb wurde etwas geschrieben.</translation>
    </message>
    <message>
        <source>Every drive and file passed its checks. Nothing has been written yet.</source>
        <translation>Jeder Antrieb und jede Datei hat die Prüfungen bestanden. Noch wurde nichts geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>The other drives passed their checks, but %n drive(s) were replaced: their files are restored only when you say so. Nothing has been written yet.</source>
        <translation>
            <numerusform>Die anderen Antriebe haben die Prüfungen bestanden, aber %n Antrieb wurde ersetzt: seine Datei wird nur auf Ihren Wunsch wiederhergestellt. Noch wurde nichts geschrieben.</numerusform>
            <numerusform>Die anderen Antriebe haben die Prüfungen bestanden, aber %n Antriebe wurden ersetzt: ihre Dateien werden nur auf Ihren Wunsch wiederhergestellt. Noch wurde nichts geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every drive and file passed its checks. Nothing was written to any drive.</source>
        <translation>Nicht jeder Antrieb und jede Datei hat die Prüfungen bestanden. In keinen Antrieb wurde etwas geschrieben.</translation>
    </message>
    <message>
        <source>Restore all drives from a machine backup</source>
        <translation>Alle Antriebe aus einer Maschinensicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Restore all from backup</source>
        <translation>Alle aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Checking every drive and file of %1 before anything is written…</source>
        <translation>Jeder Antrieb und jede Datei von %1 wird geprüft, bevor etwas geschrieben wird…</translation>
    </message>
    <message>
        <source>Restore all drives</source>
        <translation>Alle Antriebe wiederherstellen</translation>
    </message>
    <message>
        <source>Restore, the replaced drives included</source>
        <translation>Wiederherstellen, die ersetzten Antriebe eingeschlossen</translation>
    </message>
    <message>
        <source>Store the parameters in each drive&apos;s non-volatile memory</source>
        <translation>Die Parameter im nichtflüchtigen Speicher jedes Antriebs sichern</translation>
    </message>
    <message>
        <source>Restoring every drive from %1…</source>
        <translation>Jeder Antrieb wird aus %1 wiederhergestellt…</translation>
    </message>
    <message>
        <source>runs its bootloader, not in the backup, left alone</source>
        <translation>läuft im Bootloader, nicht in der Sicherung, unverändert gelassen</translation>
    </message>
    <message numerus="yes">
        <source>Recording readings to %1 stopped when the connection ended, after %n row(s). Connect the same drive again to go on recording into the same file.</source>
        <translation>
            <numerusform>Die Protokollierung der Messwerte in %1 endete mit der Verbindung, nach %n Zeile. Verbinden Sie denselben Antrieb erneut, um in derselben Datei weiter zu protokollieren.</numerusform>
            <numerusform>Die Protokollierung der Messwerte in %1 endete mit der Verbindung, nach %n Zeilen. Verbinden Sie denselben Antrieb erneut, um in derselben Datei weiter zu protokollieren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record readings</source>
        <translation>Messwerte protokollieren</translation>
    </message>
    <message>
        <source>Go on recording readings into %1?</source>
        <translation>Protokollierung der Messwerte in %1 fortsetzen?</translation>
    </message>
    <message>
        <source>The record stopped when the connection to this drive ended. Its rows are kept; the new rows follow them.</source>
        <translation>Die Protokollierung endete mit der Verbindung zu diesem Antrieb. Ihre Zeilen bleiben erhalten; die neuen Zeilen folgen darauf.</translation>
    </message>
    <message>
        <source>Parameter transfer</source>
        <translation>Parameterübertragung</translation>
    </message>
    <message>
        <source>How many parameters one exchange with the drive reads or writes. Automatic: several where the adapter adds a fixed delay to every exchange (a USB bridge&apos;s latency timer), one per exchange on any other line.</source>
        <translation>Wie viele Parameter ein Telegramm mit dem Antrieb liest oder schreibt. Automatisch: mehrere, wo der Adapter jedes Telegramm um eine feste Zeit verzögert (der Latenz-Timer einer USB-Brücke), auf jeder anderen Leitung einer je Telegramm.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Several per exchange</source>
        <translation>Mehrere je Telegramm</translation>
    </message>
    <message>
        <source>One per exchange</source>
        <translation>Einer je Telegramm</translation>
    </message>
    <message>
        <source>Readings over time</source>
        <translation>Messwerte im Zeitverlauf</translation>
    </message>
    <message>
        <source>Show or hide the chart of readings over time</source>
        <translation>Diagramm der Messwerte im Zeitverlauf ein- oder ausblenden</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, Seriennummer %2</translation>
    </message>
    <message>
        <source>Tunes the velocity or position loop by measuring step responses of the test stimulus; the motor moves</source>
        <translation>Stellt den Geschwindigkeits- oder Lageregelkreis anhand gemessener Sprungantworten des Testsignals ein; der Motor bewegt sich</translation>
    </message>
    <message>
        <source>Tuning assistant…</source>
        <translation>Einstellassistent…</translation>
    </message>
    <message>
        <source>No drive is connected.</source>
        <translation>Kein Antrieb ist verbunden.</translation>
    </message>
    <message>
        <source>The pages hold changes that are not applied. Apply them or undo them first: the assistant starts from the gains the drive holds, and the pages show the drive&apos;s values afterwards.</source>
        <translation>Die Seiten enthalten Änderungen, die nicht übernommen sind. Übernehmen oder verwerfen Sie sie zuerst: Der Assistent beginnt mit den Verstärkungen, die der Antrieb hält, und die Seiten zeigen danach die Werte des Antriebs.</translation>
    </message>
    <message>
        <source>The drive is in torque control, where neither the velocity nor the position loop runs. Choose velocity or position control on the Goals page and apply.</source>
        <translation>Der Antrieb ist in Drehmomentregelung, in der weder der Geschwindigkeits- noch der Lageregelkreis arbeitet. Wählen Sie auf der Seite Ziele Geschwindigkeits- oder Lageregelung und übernehmen Sie.</translation>
    </message>
    <message>
        <source>The Testing page&apos;s test stimulus runs: switch it off first.</source>
        <translation>Das Testsignal der Seite Test läuft: Schalten Sie es zuerst aus.</translation>
    </message>
</context>
<context>
    <name>MachineBackup</name>
    <message>
        <source>%1 has changed since the backup (its SHA-256 is not the manifest&apos;s)</source>
        <translation>%1 wurde seit der Sicherung geändert (sein SHA-256 ist nicht der des Verzeichnisses)</translation>
    </message>
    <message>
        <source>%1 was saved from device type %2, the manifest says %3</source>
        <translation>%1 wurde von Gerätetyp %2 gesichert, das Verzeichnis nennt %3</translation>
    </message>
    <message>
        <source>the saved file does not read back whole</source>
        <translation>die gesicherte Datei lässt sich nicht vollständig zurücklesen</translation>
    </message>
    <message>
        <source>no drive answers there any more</source>
        <translation>dort antwortet kein Antrieb mehr</translation>
    </message>
    <message>
        <source>it could not be connected</source>
        <translation>er konnte nicht verbunden werden</translation>
    </message>
    <message>
        <source>it runs its bootloader now</source>
        <translation>er läuft jetzt in seinem Bootloader</translation>
    </message>
    <message>
        <source>the read of its parameters failed</source>
        <translation>das Lesen seiner Parameter ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>its file could not be saved: %1</source>
        <translation>seine Datei konnte nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>The bus could not be scanned.</source>
        <translation>Der Bus konnte nicht durchsucht werden.</translation>
    </message>
    <message>
        <source>Spoiled replies from bus addresses %1 during the scan: a drive there would be missing from the backup.</source>
        <translation>Gestörte Antworten von den Busadressen %1 bei der Suche: ein Antrieb dort würde in der Sicherung fehlen.</translation>
    </message>
    <message>
        <source>No drive that runs its firmware answered on %1.</source>
        <translation>An %1 hat kein Antrieb mit laufender Firmware geantwortet.</translation>
    </message>
    <message>
        <source>machine.json could not be saved: %1</source>
        <translation>machine.json konnte nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>the backup folder could not be put in place: %1</source>
        <translation>der Sicherungsordner konnte nicht an seinen Platz gebracht werden: %1</translation>
    </message>
    <message>
        <source>The folder %1 would go in does not exist.</source>
        <translation>Der Ordner, in den %1 käme, existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>%1 is not empty.</source>
        <translation>%1 ist nicht leer.</translation>
    </message>
    <message>
        <source>%1 holds other files than a machine backup: it is never replaced.</source>
        <translation>%1 enthält andere Dateien als eine Maschinensicherung: er wird nie ersetzt.</translation>
    </message>
    <message>
        <source>Stopped before bus address %1.</source>
        <translation>Vor Busadresse %1 angehalten.</translation>
    </message>
    <message>
        <source>saved to %1</source>
        <translation>gesichert in %1</translation>
    </message>
    <message>
        <source>runs its bootloader, no settings to save</source>
        <translation>läuft im Bootloader, keine Einstellungen zu sichern</translation>
    </message>
    <message>
        <source>not saved, %1</source>
        <translation>nicht gesichert, %1</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>nicht gesichert</translation>
    </message>
</context>
<context>
    <name>MachineCompare</name>
    <message>
        <source>it could not be connected</source>
        <translation>er konnte nicht verbunden werden</translation>
    </message>
    <message>
        <source>the read of its parameters failed</source>
        <translation>das Lesen seiner Parameter ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The bus could not be scanned.</source>
        <translation>Der Bus konnte nicht durchsucht werden.</translation>
    </message>
    <message>
        <source>Stopped before bus address %1.</source>
        <translation>Vor Busadresse %1 angehalten.</translation>
    </message>
    <message>
        <source>The adapter has gone: the comparison is not complete.</source>
        <translation>Der Adapter ist weg: der Vergleich ist nicht vollständig.</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>gleich wie %1</translation>
    </message>
    <message>
        <source>loading %1 would change:</source>
        <translation>das Laden von %1 würde ändern:</translation>
    </message>
    <message>
        <source>replaced, the backup&apos;s drive there has serial %1</source>
        <translation>ersetzt, der Antrieb der Sicherung dort hat die Seriennummer %1</translation>
    </message>
    <message>
        <source>another model than the backup&apos;s %1</source>
        <translation>ein anderes Modell als %1 der Sicherung</translation>
    </message>
    <message>
        <source>missing, nothing answers there</source>
        <translation>fehlt, dort antwortet nichts</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <translation>nicht in der Sicherung</translation>
    </message>
    <message>
        <source>runs its bootloader, not compared</source>
        <translation>läuft im Bootloader, nicht verglichen</translation>
    </message>
    <message>
        <source>runs its bootloader, not in the backup</source>
        <translation>läuft im Bootloader, nicht in der Sicherung</translation>
    </message>
    <message>
        <source>its file is refused: %1</source>
        <translation>seine Datei wird abgelehnt: %1</translation>
    </message>
    <message>
        <source>not compared, %1</source>
        <translation>nicht verglichen, %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Antrieb</translation>
    </message>
</context>
<context>
    <name>MachineDialog</name>
    <message>
        <source>Bus address</source>
        <translation>Busadresse</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Antrieb</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Stop after this drive</source>
        <translation>Nach diesem Antrieb anhalten</translation>
    </message>
    <message>
        <source>Stopping after this drive…</source>
        <translation>Hält nach diesem Antrieb an…</translation>
    </message>
</context>
<context>
    <name>MachineManifest</name>
    <message>
        <source>%1 holds no machine.json: it is no machine backup</source>
        <translation>%1 enthält keine machine.json: es ist keine Maschinensicherung</translation>
    </message>
    <message>
        <source>%1 cannot be read as a machine backup&apos;s manifest</source>
        <translation>%1 lässt sich nicht als Verzeichnis einer Maschinensicherung lesen</translation>
    </message>
    <message>
        <source>%1 is of another version of the machine backup: try a later Vorlane</source>
        <translation>%1 gehört zu einer anderen Version der Maschinensicherung: versuchen Sie ein neueres Vorlane</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>sie fehlt</translation>
    </message>
</context>
<context>
    <name>MachineRestore</name>
    <message>
        <source>override %1 stored in the drive aims at drive address %2, %3</source>
        <translation>die im Antrieb gespeicherte Parameterüberschreibung %1 zielt auf die Parameteradresse %2, %3</translation>
    </message>
    <message>
        <source>it could not be connected</source>
        <translation>er konnte nicht verbunden werden</translation>
    </message>
    <message>
        <source>the read of its parameters failed</source>
        <translation>das Lesen seiner Parameter ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>it could not be read again before writing</source>
        <translation>er konnte vor dem Schreiben nicht erneut gelesen werden</translation>
    </message>
    <message>
        <source>it is not the drive that was checked</source>
        <translation>es ist nicht der geprüfte Antrieb</translation>
    </message>
    <message>
        <source>Bus address %1 is named as replaced, but the backup has no drive there.</source>
        <translation>Busadresse %1 ist als ersetzt genannt, aber die Sicherung hat dort keinen Antrieb.</translation>
    </message>
    <message>
        <source>The bus could not be scanned.</source>
        <translation>Der Bus konnte nicht durchsucht werden.</translation>
    </message>
    <message>
        <source>Stopped before bus address %1.</source>
        <translation>Vor Busadresse %1 angehalten.</translation>
    </message>
    <message>
        <source>The adapter has gone: the checks are not complete.</source>
        <translation>Der Adapter ist weg: die Prüfungen sind nicht vollständig.</translation>
    </message>
    <message>
        <source>stopped before it</source>
        <translation>davor angehalten</translation>
    </message>
    <message>
        <source>the restore stopped at bus address %1</source>
        <translation>die Wiederherstellung endete bei Busadresse %1</translation>
    </message>
    <message>
        <source>replaced (the backup&apos;s serial %1), its file %2 passes its checks</source>
        <translation>ersetzt (Seriennummer der Sicherung %1), seine Datei %2 besteht die Prüfungen</translation>
    </message>
    <message>
        <source>its file %1 passes its checks</source>
        <translation>seine Datei %1 besteht die Prüfungen</translation>
    </message>
    <message>
        <source>replaced, the backup&apos;s drive there has serial %1: restored only when named as replaced</source>
        <translation>ersetzt, der Antrieb der Sicherung dort hat die Seriennummer %1: wird nur wiederhergestellt, wenn er als ersetzt genannt ist</translation>
    </message>
    <message>
        <source>missing, nothing answers there</source>
        <translation>fehlt, dort antwortet nichts</translation>
    </message>
    <message>
        <source>runs its bootloader</source>
        <translation>läuft im Bootloader</translation>
    </message>
    <message>
        <source>another model than the backup&apos;s %1</source>
        <translation>ein anderes Modell als %1 der Sicherung</translation>
    </message>
    <message>
        <source>its file is refused: %1</source>
        <translation>seine Datei wird abgelehnt: %1</translation>
    </message>
    <message>
        <source>values of %1 lie outside the drive&apos;s ranges: %2</source>
        <translation>Werte von %1 liegen außerhalb der Bereiche des Antriebs: %2</translation>
    </message>
    <message>
        <source>could not be read, %1</source>
        <translation>konnte nicht gelesen werden, %1</translation>
    </message>
    <message>
        <source>%1: clear it before the restore</source>
        <translation>%1: vor der Wiederherstellung löschen</translation>
    </message>
    <message>
        <source>named as replaced, but it has the backup&apos;s serial number</source>
        <translation>als ersetzt genannt, hat aber die Seriennummer der Sicherung</translation>
    </message>
    <message>
        <source>restored from %1 into the replaced drive (the backup&apos;s serial %2)</source>
        <translation>aus %1 in den ersetzten Antrieb wiederhergestellt (Seriennummer der Sicherung %2)</translation>
    </message>
    <message>
        <source>restored from %1</source>
        <translation>aus %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>cut short, some of its parameters may have been written</source>
        <translation>abgebrochen, einige seiner Parameter können geschrieben worden sein</translation>
    </message>
    <message>
        <source>written, but these did not take: %1</source>
        <translation>geschrieben, aber diese wurden nicht übernommen: %1</translation>
    </message>
    <message>
        <source>restored from %1, but not stored in its non-volatile memory</source>
        <translation>aus %1 wiederhergestellt, aber nicht im nichtflüchtigen Speicher gesichert</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>nicht geschrieben</translation>
    </message>
    <message>
        <source>not written, %1</source>
        <translation>nicht geschrieben, %1</translation>
    </message>
    <message>
        <source>Restored %1 of %2 drives%3.</source>
        <translation>%1 von %2 Antrieben wiederhergestellt%3.</translation>
    </message>
    <message>
        <source> (bus addresses %1)</source>
        <translation> (Busadressen %1)</translation>
    </message>
    <message>
        <source>Written, not restored whole: bus addresses %1.</source>
        <translation>Geschrieben, nicht vollständig wiederhergestellt: Busadressen %1.</translation>
    </message>
    <message>
        <source>Nothing written: bus addresses %1.</source>
        <translation>Nichts geschrieben: Busadressen %1.</translation>
    </message>
    <message>
        <source>The restored drives stored their parameters in their non-volatile memory.</source>
        <translation>Die wiederhergestellten Antriebe haben ihre Parameter im nichtflüchtigen Speicher gesichert.</translation>
    </message>
    <message>
        <source>cut short when the adapter went away, before any value that differs from the drive&apos;s was written</source>
        <translation>abgebrochen, als der Adapter wegging, bevor ein vom Antrieb abweichender Wert geschrieben war</translation>
    </message>
    <message>
        <source>cut short when the adapter went away, after every value that differs from the drive&apos;s was written (%1); they were not read back or stored</source>
        <translation>abgebrochen, als der Adapter wegging, nachdem jeder vom Antrieb abweichende Wert geschrieben war (%1); sie wurden weder zurückgelesen noch gesichert</translation>
    </message>
    <message>
        <source>cut short when the adapter went away, it holds a mix of old and new settings</source>
        <translation>abgebrochen, als der Adapter wegging; er enthält eine Mischung aus alten und neuen Einstellungen</translation>
    </message>
    <message>
        <source>written: %1</source>
        <translation>geschrieben: %1</translation>
    </message>
    <message>
        <source>sent as the adapter went away, its reply never came (it may or may not have taken effect): %1</source>
        <translation>gesendet, als der Adapter wegging, die Antwort kam nie (er kann wirksam geworden sein oder nicht): %1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>nicht geschrieben: %1</translation>
    </message>
</context>
<context>
    <name>MachineResult</name>
    <message>
        <source>%1 serial %2</source>
        <translation>%1 Seriennummer %2</translation>
    </message>
    <message>
        <source>Bus address %1</source>
        <translation>Busadresse %1</translation>
    </message>
</context>
<context>
    <name>ModelName</name>
    <message>
        <source>Unknown device type: %1</source>
        <translation>Unbekannter Gerätetyp: %1</translation>
    </message>
    <message>
        <source>%1 at bus address %2</source>
        <translation>%1 an Busadresse %2</translation>
    </message>
    <message>
        <source> in firmware upgrade mode</source>
        <translation> im Firmware-Aktualisierungsmodus</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source> Ombus V2 adapter</source>
        <translation> Ombus-V2-Adapter</translation>
    </message>
    <message>
        <source> Possibly Ombus V2 adapter</source>
        <translation> Möglicherweise Ombus-V2-Adapter</translation>
    </message>
    <message>
        <source> Virtual port</source>
        <translation> Virtueller Anschluss</translation>
    </message>
</context>
<context>
    <name>PortPermission</name>
    <message>
        <source>You have no permission to open the port %1, and no group may use it. Ask the administrator of this computer for access to it.</source>
        <translation>Sie haben keine Berechtigung, den Anschluss %1 zu öffnen, und keine Gruppe darf ihn verwenden. Bitten Sie den Administrator dieses Computers um Zugriff darauf.</translation>
    </message>
    <message>
        <source>You have no permission to open the port %1: it belongs to the group &quot;%2&quot;. Add yourself to the group with the command&lt;br&gt;&amp;nbsp;&amp;nbsp;sudo usermod -aG %2 %3&lt;br&gt;then log out and log in again: the new group takes effect only with a new login.</source>
        <translation>Sie haben keine Berechtigung, den Anschluss %1 zu öffnen: Er gehört der Gruppe „%2“. Fügen Sie sich der Gruppe mit dem Befehl&lt;br&gt;&amp;nbsp;&amp;nbsp;sudo usermod -aG %2 %3&lt;br&gt;hinzu, melden Sie sich dann ab und wieder an: Die neue Gruppe wirkt erst nach einer neuen Anmeldung.</translation>
    </message>
    <message>
        <source>(no permission)</source>
        <translation>(keine Berechtigung)</translation>
    </message>
    <message>
        <source>(no permission: group %1)</source>
        <translation>(keine Berechtigung: Gruppe %1)</translation>
    </message>
    <message>
        <source>A recognised bus adapter (USB 0403:6001 or 0403:6015) needs no group: with the Vorlane package installed, its device rule lets the user logged in at the desktop open it. Unplug the adapter and plug it in again once the package is installed.</source>
        <translation>Ein erkannter Busadapter (USB 0403:6001 oder 0403:6015) braucht keine Gruppe: Ist das Vorlane-Paket installiert, lässt seine Geräteregel den am Desktop angemeldeten Benutzer ihn öffnen. Stecken Sie den Adapter nach der Installation des Pakets aus und wieder ein.</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Voltage limit</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Power limit</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Analog in 1</source>
        <translation>Analogeingang 1</translation>
    </message>
    <message>
        <source>Analog in 2</source>
        <translation>Analogeingang 2</translation>
    </message>
    <message>
        <source>Analog Enc A</source>
        <translation>Analog-Geber A</translation>
    </message>
    <message>
        <source>Analog Enc B</source>
        <translation>Analog-Geber B</translation>
    </message>
    <message>
        <source>HV bus voltage</source>
        <translation>ZK-Spannung</translation>
    </message>
    <message>
        <source>Device temperature</source>
        <translation>Gerätetemperatur</translation>
    </message>
    <message>
        <source>Actual current limit</source>
        <translation>Stromgrenze</translation>
    </message>
    <message>
        <source>Last limit reason</source>
        <translation>Begrenzung</translation>
    </message>
    <message>
        <source>Output current</source>
        <translation>Ausgangsstrom</translation>
    </message>
    <message>
        <source>Velocity feedback</source>
        <translation>Geschw.-Istwert</translation>
    </message>
    <message>
        <source>Velocity feedback (raw)</source>
        <translation>Geschw.-Istwert (roh)</translation>
    </message>
    <message>
        <source>Position feedback</source>
        <translation>Lage-Istwert</translation>
    </message>
    <message>
        <source>Setpoint value</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Param %1</source>
        <translation>Param. %1</translation>
    </message>
    <message>
        <source>Debug %1</source>
        <translation>Debug %1</translation>
    </message>
</context>
<context>
    <name>ReadingsRecorder</name>
    <message>
        <source>Could not record to %1: %2</source>
        <translation>Protokollierung in %1 nicht möglich: %2</translation>
    </message>
</context>
<context>
    <name>ReadingsTrend</name>
    <message>
        <source>The readings from here on are not known to be of the same drive: %1</source>
        <translation>Ab hier ist nicht bekannt, ob die Messwerte vom selben Antrieb stammen: %1</translation>
    </message>
    <message>
        <source>The readings of another drive begin here: %1</source>
        <translation>Hier beginnen die Messwerte eines anderen Antriebs: %1</translation>
    </message>
    <message>
        <source>no readings have been kept yet</source>
        <translation>es liegen noch keine Messwerte vor</translation>
    </message>
</context>
<context>
    <name>RegisterEffect</name>
    <message>
        <source>the buffered-command rate: sets the pace of the drive&apos;s setpoint stream</source>
        <translation>die Rate gepufferter Befehle: bestimmt den Takt des Sollwertstroms des Antriebs</translation>
    </message>
    <message>
        <source>the return address: changes which value the drive&apos;s replies carry</source>
        <translation>die Rückgabeadresse: ändert, welchen Wert die Antworten des Antriebs enthalten</translation>
    </message>
    <message>
        <source>the return mode: changes the width of the drive&apos;s replies</source>
        <translation>der Rückgabemodus: ändert die Breite der Antworten des Antriebs</translation>
    </message>
    <message>
        <source>the command error flags: a write clears the drive&apos;s record of refused commands</source>
        <translation>die Befehlsfehler-Flags: ein Schreiben löscht die im Antrieb vermerkten abgelehnten Befehle</translation>
    </message>
    <message>
        <source>the connection register: written at every connect and disconnect</source>
        <translation>das Verbindungsregister: wird bei jedem Verbinden und Trennen geschrieben</translation>
    </message>
    <message>
        <source>the bootloader command: erases, programs and starts the firmware</source>
        <translation>der Bootloader-Befehl: löscht, programmiert und startet die Firmware</translation>
    </message>
    <message>
        <source>the bootloader data: firmware words to program</source>
        <translation>die Bootloader-Daten: zu programmierende Firmware-Wörter</translation>
    </message>
    <message>
        <source>the incremental setpoint: moves the motor</source>
        <translation>der inkrementelle Sollwert: bewegt den Motor</translation>
    </message>
    <message>
        <source>the absolute setpoint: moves the motor</source>
        <translation>der absolute Sollwert: bewegt den Motor</translation>
    </message>
    <message>
        <source>the fault register: a write of 0 clears the drive&apos;s faults</source>
        <translation>das Störungsregister: ein Schreiben von 0 quittiert die Störungen des Antriebs</translation>
    </message>
    <message>
        <source>the system command: saves, restarts, restarts into the bootloader or measures the motor</source>
        <translation>der Systembefehl: sichert, startet neu, startet in den Bootloader neu oder misst den Motor</translation>
    </message>
    <message>
        <source>the enable: enables or disables the drive</source>
        <translation>die Freigabe: gibt den Antrieb frei oder sperrt ihn</translation>
    </message>
    <message>
        <source>the control inputs: forces the drive&apos;s enable</source>
        <translation>die Steuereingänge: erzwingen die Freigabe des Antriebs</translation>
    </message>
    <message>
        <source>homing: starts or aborts the homing sequence</source>
        <translation>Referenzfahrt: startet oder bricht die Referenzfahrt ab</translation>
    </message>
</context>
<context>
    <name>RestoreCheck</name>
    <message>
        <source>%1: %2 in the file is outside the drive&apos;s range %3 to %4</source>
        <translation>%1: %2 in der Datei liegt außerhalb des Bereichs %3 bis %4 des Antriebs</translation>
    </message>
    <message>
        <source>%1: %2 in the file, %3 on the drive</source>
        <translation>%1: %2 in der Datei, %3 im Antrieb</translation>
    </message>
</context>
<context>
    <name>RowFile</name>
    <message>
        <source>the file is gone (deleted, moved, or its folder unmounted)</source>
        <translation>die Datei ist nicht mehr da (gelöscht, verschoben oder ihr Ordner ausgehängt)</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>the data could not be written</source>
        <translation>die Daten konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file could not be cut to its new length</source>
        <translation>die Datei konnte nicht auf ihre neue Länge gekürzt werden</translation>
    </message>
    <message>
        <source>; its old content could not be put back</source>
        <translation>; ihr alter Inhalt konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the new file could not replace the old one</source>
        <translation>die neue Datei konnte die alte nicht ersetzen</translation>
    </message>
</context>
<context>
    <name>SaveFolder</name>
    <message>
        <source>no new folder can be made beside it</source>
        <translation>daneben kann kein neuer Ordner angelegt werden</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder it would go in does not exist</source>
        <translation>der Ordner, in den er käme, existiert nicht</translation>
    </message>
    <message>
        <source>the new folder could not take its place</source>
        <translation>der neue Ordner konnte nicht an seine Stelle treten</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>der Ordner ist nicht leer</translation>
    </message>
</context>
<context>
    <name>SettingsDiff</name>
    <message>
        <source>another device type: only compared, never loaded</source>
        <translation>anderer Gerätetyp: nur verglichen, nie geladen</translation>
    </message>
    <message>
        <source>read-only: never written to a drive</source>
        <translation>schreibgeschützt: wird nie in einen Antrieb geschrieben</translation>
    </message>
    <message>
        <source>a %1 has no such parameter</source>
        <translation>ein %1 hat diesen Parameter nicht</translation>
    </message>
    <message>
        <source>outside the drive&apos;s range %1 to %2</source>
        <translation>außerhalb des Bereichs des Antriebs %1 bis %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Nicht übernommen</translation>
    </message>
    <message>
        <source>(%1 in the file)</source>
        <translation>(%1 in der Datei)</translation>
    </message>
    <message>
        <source>Never written by a load and an apply, so not counted as differences:</source>
        <translation>Von Laden und Übernehmen nie geschrieben, daher nicht als Unterschiede gezählt:</translation>
    </message>
</context>
<context>
    <name>SettingsDiffDialog</name>
    <message>
        <source>Compare with %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading this file would be refused:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Das Laden dieser Datei würde abgelehnt:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The file holds the same settings as the pages.</source>
        <translation>Die Datei enthält dieselben Einstellungen wie die Seiten.</translation>
    </message>
    <message numerus="yes">
        <source>%n parameter(s) of the file differ from the pages. Nothing has been loaded.</source>
        <translation>
            <numerusform>%n Parameter der Datei weicht von den Seiten ab. Es wurde nichts geladen.</numerusform>
            <numerusform>%n Parameter der Datei weichen von den Seiten ab. Es wurde nichts geladen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>On the pages</source>
        <translation>Auf den Seiten</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Nicht übernommen</translation>
    </message>
    <message>
        <source>The file holds the same settings as the drive.</source>
        <translation>Die Datei enthält dieselben Einstellungen wie der Antrieb.</translation>
    </message>
    <message numerus="yes">
        <source>%n parameter(s) of the file differ from the drive. Nothing has been written.</source>
        <translation>
            <numerusform>%n Parameter der Datei weicht vom Antrieb ab. Nichts wurde geschrieben.</numerusform>
            <numerusform>%n Parameter der Datei weichen vom Antrieb ab. Nichts wurde geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>On the drive</source>
        <translation>Im Antrieb</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Parameter override %1 in the file aims at drive address %2 (%3). A settings file may not command the drive: nothing was loaded.</source>
        <translation>Parameterüberschreibung %1 in der Datei zielt auf Register %2 des Antriebs (%3). Eine Einstellungsdatei darf dem Antrieb keine Befehle geben: Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>es ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>die Einstellungen konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Error writing settings to file %1</source>
        <translation>Fehler beim Schreiben der Einstellungen in die Datei %1</translation>
    </message>
    <message>
        <source>Error reading settings from file %1.</source>
        <translation>Fehler beim Lesen der Einstellungen aus der Datei %1.</translation>
    </message>
    <message>
        <source> File was saved with Vorlane version %1.</source>
        <translation> Die Datei wurde mit Vorlane Version %1 gespeichert.</translation>
    </message>
    <message>
        <source>Unsupported file type or version. Try with later Vorlane version.</source>
        <translation>Nicht unterstützter Dateityp oder nicht unterstützte Version. Versuchen Sie es mit einer neueren Vorlane-Version.</translation>
    </message>
    <message>
        <source>Attempt to load a file with unknown parameter %1. Possibly Vorlane version too old, try later version.</source>
        <translation>Versuch, eine Datei mit dem unbekannten Parameter %1 zu laden. Möglicherweise ist die Vorlane-Version zu alt; versuchen Sie eine neuere Version.</translation>
    </message>
    <message>
        <source>Warning: the loaded file is saved on different device type &lt;b&gt;%1&lt;/b&gt; while connected device type is &lt;b&gt;%2&lt;/b&gt;. Some settings and their value ranges may be incompatible. Apply button might cause connection error if any parameter value is out of supported bounds.</source>
        <translation>Warnung: Die geladene Datei wurde für den Gerätetyp &lt;b&gt;%1&lt;/b&gt; gespeichert, verbunden ist aber der Gerätetyp &lt;b&gt;%2&lt;/b&gt;. Einige Einstellungen und ihre Wertebereiche sind möglicherweise nicht kompatibel. Übernehmen kann einen Verbindungsfehler auslösen, wenn ein Parameterwert außerhalb der unterstützten Grenzen liegt.</translation>
    </message>
</context>
<context>
    <name>StatusDecoder</name>
    <message>
        <source>Initialized</source>
        <translation>Initialisiert</translation>
    </message>
    <message>
        <source>Error recovering</source>
        <translation>Rückfahrt aktiv</translation>
    </message>
    <message>
        <source>Tracking error warn</source>
        <translation>Warnung Schleppfehler</translation>
    </message>
    <message>
        <source>Target reached</source>
        <translation>Ziel erreicht</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Homing active</source>
        <translation>Referenzfahrt aktiv</translation>
    </message>
    <message>
        <source>Braking</source>
        <translation>Bremst</translation>
    </message>
    <message>
        <source>Permanent stop</source>
        <translation>Dauerstopp</translation>
    </message>
    <message>
        <source>Voltages good</source>
        <translation>Spannungen OK</translation>
    </message>
    <message>
        <source>Fault stopped</source>
        <translation>Störungsstopp</translation>
    </message>
    <message>
        <source>Ready for use</source>
        <translation>Betriebsbereit</translation>
    </message>
    <message>
        <source>STO active</source>
        <translation>STO aktiv</translation>
    </message>
    <message>
        <source>Tracking error</source>
        <translation>Schleppfehler</translation>
    </message>
    <message>
        <source>Over velocity</source>
        <translation>Überdrehzahl</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Übertemperatur</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geber</translation>
    </message>
    <message>
        <source>Over current</source>
        <translation>Überstrom</translation>
    </message>
    <message>
        <source>Internal comm error</source>
        <translation>Interne Kommunikation</translation>
    </message>
    <message>
        <source>Power stage forced off</source>
        <translation>Endstufe abgeschaltet</translation>
    </message>
    <message>
        <source>Under voltage</source>
        <translation>Unterspannung</translation>
    </message>
    <message>
        <source>Over voltage</source>
        <translation>Überspannung</translation>
    </message>
    <message>
        <source>Motion range</source>
        <translation>Verfahrbereich</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Firmwarefehler</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Ombus</source>
        <translation>Ombus</translation>
    </message>
    <message>
        <source>ANA1 as digital</source>
        <translation>ANA1 digital</translation>
    </message>
    <message>
        <source>ANA2 as digital</source>
        <translation>ANA2 digital</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;font style=&quot;color:#e00&quot;&gt;&lt;b&gt;!&lt;/b&gt; = reasons for inactivity&lt;/font&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;font style=&quot;color:#e00&quot;&gt;&lt;b&gt;!&lt;/b&gt; = verhindert Betrieb&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Soft enable</source>
        <translation>Software-Freigabe</translation>
    </message>
    <message>
        <source>Phys enable</source>
        <translation>Hardware-Freigabe</translation>
    </message>
    <message>
        <source>Pos feed enable</source>
        <translation>Freigabe Richtung +</translation>
    </message>
    <message>
        <source>Neg feed enable</source>
        <translation>Freigabe Richtung −</translation>
    </message>
    <message>
        <source>Home switch</source>
        <translation>Referenzschalter</translation>
    </message>
    <message>
        <source>Clear faults</source>
        <translation>Störungen quittieren</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fault location ID 1 %1</source>
        <translation>&lt;br&gt;Störungsort-ID 1 %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fault location ID 2 %1</source>
        <translation>&lt;br&gt;Störungsort-ID 2 %1</translation>
    </message>
    <message>
        <source>Command error flags possibly lost: %1 (last at %2). The reply to a status poll&apos;s read and clear of the drive&apos;s command error flags was spoiled, so flags the drive raised just before may have been cleared unseen; the next poll reads the flags raised since.</source>
        <translation>Befehlsfehler-Flags möglicherweise verloren: %1 (zuletzt um %2). Die Antwort auf das Lesen und Löschen der Befehlsfehler-Flags des Antriebs bei einer Statusabfrage war gestört, daher wurden Flags, die der Antrieb kurz davor gesetzt hat, möglicherweise ungesehen gelöscht; die nächste Abfrage liest die seitdem gesetzten Flags.</translation>
    </message>
</context>
<context>
    <name>StepFigures</name>
    <message>
        <source>Step</source>
        <translation>Sprung</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Bei</translation>
    </message>
    <message>
        <source>Rise time</source>
        <translation>Anstiegszeit</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Überschwingen</translation>
    </message>
    <message>
        <source>Settling time (%1 % band)</source>
        <translation>Einschwingzeit (%1-%-Band)</translation>
    </message>
    <message>
        <source>Steady-state error</source>
        <translation>Bleibende Regelabweichung</translation>
    </message>
    <message>
        <source>Tracking error peak</source>
        <translation>Schleppfehler-Spitze</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>nicht erreicht</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>vorherige</translation>
    </message>
    <message>
        <source>Step response</source>
        <translation>Sprungantwort</translation>
    </message>
    <message>
        <source>no step found</source>
        <translation>kein Sprung gefunden</translation>
    </message>
    <message>
        <source>not from rest</source>
        <translation>nicht aus Ruhe</translation>
    </message>
    <message>
        <source>did not settle</source>
        <translation>nicht eingeschwungen</translation>
    </message>
    <message>
        <source>still moving</source>
        <translation>noch in Bewegung</translation>
    </message>
    <message>
        <source>outside the band</source>
        <translation>außerhalb des Bands</translation>
    </message>
    <message>
        <source>peak not seen</source>
        <translation>Spitze fehlt</translation>
    </message>
    <message>
        <source>no movement</source>
        <translation>keine Bewegung</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>response</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>The first row of each step is relative to the setpoint&apos;s levels before and after the step.</source>
        <translation>Die erste Zeile jedes Sprungs bezieht sich auf die Werte des Sollwerts vor und nach dem Sprung.</translation>
    </message>
    <message>
        <source>The row &quot;response&quot; is relative to the response&apos;s own initial and final values, as control textbooks define them.</source>
        <translation>Die Zeile „Antwort“ bezieht sich auf den eigenen Anfangs- und Endwert der Antwort, wie Lehrbücher der Regelungstechnik sie definieren.</translation>
    </message>
    <message>
        <source>A figure that the capture does not show is not given: the table says why.</source>
        <translation>Eine Größe, die die Aufzeichnung nicht zeigt, wird nicht angegeben: die Tabelle nennt den Grund.</translation>
    </message>
    <message>
        <source>The settling band is never narrower than one count of the signal.</source>
        <translation>Das Einschwingband ist nie schmaler als eine Auflösungsstufe des Signals.</translation>
    </message>
</context>
<context>
    <name>StepJudgement</name>
    <message>
        <source>within the target</source>
        <translation>im Ziel</translation>
    </message>
    <message>
        <source>overshoots or rings</source>
        <translation>schwingt über oder nach</translation>
    </message>
    <message>
        <source>too slow to settle</source>
        <translation>zu langsam zum Einschwingen</translation>
    </message>
    <message>
        <source>no step found</source>
        <translation>kein Sprung gefunden</translation>
    </message>
    <message>
        <source>step too small to judge</source>
        <translation>Sprung zu klein zum Beurteilen</translation>
    </message>
    <message>
        <source>capture incomplete</source>
        <translation>Aufzeichnung unvollständig</translation>
    </message>
</context>
<context>
    <name>TrendChannel</name>
    <message>
        <source>Custom parameter</source>
        <translation>Eigener Parameter</translation>
    </message>
    <message>
        <source>not reported by this model</source>
        <translation>von diesem Modell nicht gemeldet</translation>
    </message>
    <message>
        <source>no parameter address chosen</source>
        <translation>keine Parameteradresse gewählt</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>No readings yet: the chart fills with the status polls of a connected drive.</source>
        <translation>Noch keine Messwerte: Das Diagramm füllt sich mit den Zustandsabfragen eines verbundenen Antriebs.</translation>
    </message>
    <message>
        <source>No reading chosen: choose them under Readings.</source>
        <translation>Kein Messwert gewählt: Wählen Sie sie unter „Messwerte“.</translation>
    </message>
    <message>
        <source>No readings</source>
        <translation>Keine Messwerte</translation>
    </message>
</context>
<context>
    <name>TrendPane</name>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Choose the readings the chart draws</source>
        <translation>Die Messwerte wählen, die das Diagramm zeigt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop drawing new readings; they are kept all the same</source>
        <translation>Neue Messwerte nicht mehr zeichnen; sie werden trotzdem behalten</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Show a shorter time (or turn the mouse wheel over the chart)</source>
        <translation>Einen kürzeren Zeitraum zeigen (oder das Mausrad über dem Diagramm drehen)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Show a longer time, up to ten minutes</source>
        <translation>Einen längeren Zeitraum zeigen, bis zu zehn Minuten</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Show the newest readings and follow them (drag the chart to look back)</source>
        <translation>Die neuesten Messwerte zeigen und ihnen folgen (das Diagramm ziehen, um zurückzublicken)</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV speichern…</translation>
    </message>
    <message>
        <source>Write the kept polls of the drive connected last to a CSV file, one row per poll, in the columns of Record…</source>
        <translation>Die behaltenen Abfragen des zuletzt verbundenen Antriebs in eine CSV-Datei schreiben, eine Zeile je Abfrage, mit den Spalten von „Protokollieren…“</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>PNG speichern…</translation>
    </message>
    <message>
        <source>Save the chart as it is shown as a picture</source>
        <translation>Das Diagramm so, wie es gezeigt wird, als Bild speichern</translation>
    </message>
    <message>
        <source>Status bits</source>
        <translation>Statusbits</translation>
    </message>
    <message>
        <source>Fault bits</source>
        <translation>Störungsbits</translation>
    </message>
    <message>
        <source>Export readings</source>
        <translation>Messwerte speichern</translation>
    </message>
    <message>
        <source>Semicolon-separated values (*.csv)</source>
        <translation>Durch Semikolon getrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Readings saved to %1</source>
        <translation>Messwerte in %1 gespeichert</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>no readings have been drawn yet</source>
        <translation>es wurden noch keine Messwerte gezeichnet</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Diagramm in %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>TuningDialog</name>
    <message>
        <source>Tuning assistant</source>
        <translation>Einstellassistent</translation>
    </message>
    <message>
        <source>Velocity loop (KVP, KVI)</source>
        <translation>Geschwindigkeitsregelkreis (KVP, KVI)</translation>
    </message>
    <message>
        <source>Position loop (KPP and the feed-forward gains)</source>
        <translation>Lageregelkreis (KPP und die Vorsteuerungen)</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Regelkreis</translation>
    </message>
    <message>
        <source>Smooth: overshoot at most 2 %</source>
        <translation>Sanft: Überschwingen höchstens 2 %</translation>
    </message>
    <message>
        <source>Balanced: overshoot at most 10 %</source>
        <translation>Ausgewogen: Überschwingen höchstens 10 %</translation>
    </message>
    <message>
        <source>Stiff: overshoot at most 20 %</source>
        <translation>Steif: Überschwingen höchstens 20 %</translation>
    </message>
    <message>
        <source>The overshoot limit below</source>
        <translation>Die Überschwinggrenze unten</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Overshoot limit</source>
        <translation>Überschwinggrenze</translation>
    </message>
    <message>
        <source>Highest gain, times its start</source>
        <translation>Höchste Verstärkung, mal Startwert</translation>
    </message>
    <message>
        <source>No gain goes below an eighth of its start, nor outside the drive&apos;s range. A gain at 0 stays at 0.</source>
        <translation>Keine Verstärkung geht unter ein Achtel ihres Startwerts oder aus dem Bereich des Antriebs heraus. Eine Verstärkung von 0 bleibt 0.</translation>
    </message>
    <message>
        <source>Most captures</source>
        <translation>Höchstens Aufzeichnungen</translation>
    </message>
    <message>
        <source>Step of the setpoint</source>
        <translation>Sollwertsprung</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Held above the setpoint</source>
        <translation>Über dem Sollwert gehalten</translation>
    </message>
    <message>
        <source>Held below the setpoint</source>
        <translation>Unter dem Sollwert gehalten</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Log of every write and its reason</source>
        <translation>Protokoll jedes Schreibens und seines Grundes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Keep these gains</source>
        <translation>Diese Verstärkungen behalten</translation>
    </message>
    <message>
        <source>Put back the starting gains</source>
        <translation>Startverstärkungen zurückschreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Reading the drive&apos;s gains...</source>
        <translation>Verstärkungen des Antriebs werden gelesen...</translation>
    </message>
    <message>
        <source>Capture %1 of at most %2</source>
        <translation>Aufzeichnung %1 von höchstens %2</translation>
    </message>
    <message>
        <source>The target is met with %1. Keep these gains, or put back the starting gains (%2).</source>
        <translation>Das Ziel ist erreicht mit %1. Behalten Sie diese Verstärkungen, oder schreiben Sie die Startverstärkungen zurück (%2).</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Anstieg</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Überschwingen</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Einschwingen</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Finished after %1 captures</source>
        <translation>Beendet nach %1 Aufzeichnungen</translation>
    </message>
    <message>
        <source>The assistant tunes a loop&apos;s gains by measuring step responses: it runs the test stimulus, captures the response, changes the gains within the bounds below and captures again, to the shortest settling time whose overshoot stays within the target.</source>
        <translation>Der Assistent stellt die Verstärkungen eines Regelkreises anhand gemessener Sprungantworten ein: Er startet das Testsignal, erstellt eine Aufzeichnung der Antwort, ändert die Verstärkungen innerhalb der Grenzen unten und zeichnet erneut auf, bis zur kürzesten Einschwingzeit, deren Überschwingen im Ziel bleibt.</translation>
    </message>
    <message>
        <source>Nothing is saved in the drive&apos;s memory unless you press Save afterwards.</source>
        <translation>Im Speicher des Antriebs wird nichts gesichert, solange Sie danach nicht im Antrieb sichern.</translation>
    </message>
</context>
<context>
    <name>TuningGoal</name>
    <message>
        <source>the velocity loop</source>
        <translation>den Geschwindigkeitsregelkreis</translation>
    </message>
    <message>
        <source>the position loop</source>
        <translation>den Lageregelkreis</translation>
    </message>
    <message>
        <source>smooth (overshoot at most %1 %)</source>
        <translation>sanft (Überschwingen höchstens %1 %)</translation>
    </message>
    <message>
        <source>balanced (overshoot at most %1 %)</source>
        <translation>ausgewogen (Überschwingen höchstens %1 %)</translation>
    </message>
    <message>
        <source>stiff (overshoot at most %1 %)</source>
        <translation>steif (Überschwingen höchstens %1 %)</translation>
    </message>
    <message>
        <source>overshoot at most %1 %</source>
        <translation>Überschwingen höchstens %1 %</translation>
    </message>
</context>
<context>
    <name>TuningRun</name>
    <message>
        <source>the drive worker did not finish its task in time</source>
        <translation>der Antriebs-Worker hat seine Aufgabe nicht rechtzeitig beendet</translation>
    </message>
    <message>
        <source>The capture did not complete in time.</source>
        <translation>Die Aufzeichnung wurde nicht rechtzeitig fertig.</translation>
    </message>
    <message>
        <source>The capture failed or came back incomplete.</source>
        <translation>Die Aufzeichnung schlug fehl oder kam unvollständig zurück.</translation>
    </message>
    <message>
        <source>The drive worker reported a failure.</source>
        <translation>Der Antriebs-Worker hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The drive reports a fault (fault register %1).</source>
        <translation>Der Antrieb meldet eine Störung (Störungsregister %1).</translation>
    </message>
    <message>
        <source>The drive warns of a tracking error.</source>
        <translation>Der Antrieb warnt vor einem Schleppfehler.</translation>
    </message>
    <message>
        <source>The drive is no longer enabled.</source>
        <translation>Der Antrieb ist nicht mehr freigegeben.</translation>
    </message>
    <message>
        <source>tuning %1 to %2, gains within 1/8 and %3 times their start, at most %4 captures</source>
        <translation>stelle %1 auf %2 ein, Verstärkungen zwischen 1/8 und dem %3-fachen ihres Startwerts, höchstens %4 Aufzeichnungen</translation>
    </message>
    <message>
        <source>No drive is connected.</source>
        <translation>Kein Antrieb ist verbunden.</translation>
    </message>
    <message>
        <source>reading the drive&apos;s parameters for the gains and their ranges</source>
        <translation>lese die Parameter des Antriebs für die Verstärkungen und ihre Bereiche</translation>
    </message>
    <message>
        <source>The drive&apos;s parameters could not be read.</source>
        <translation>Die Parameter des Antriebs konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 stays at %2: no factor of its start moves it</source>
        <translation>%1 bleibt bei %2: kein Faktor ihres Startwerts ändert sie</translation>
    </message>
    <message>
        <source>None of the loop&apos;s gains can move: each is 0 or fixed by its range.</source>
        <translation>Keine Verstärkung des Regelkreises kann sich ändern: Jede ist 0 oder durch ihren Bereich festgelegt.</translation>
    </message>
    <message>
        <source>starting gains: %1</source>
        <translation>Startverstärkungen: %1</translation>
    </message>
    <message>
        <source>The drive&apos;s status could not be read.</source>
        <translation>Der Zustand des Antriebs konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The drive is not enabled: enable it first, the assistant moves the motor only on a drive the user has enabled.</source>
        <translation>Der Antrieb ist nicht freigegeben: Geben Sie ihn zuerst frei, der Assistent bewegt den Motor nur an einem Antrieb, den der Benutzer freigegeben hat.</translation>
    </message>
    <message>
        <source>The drive has faults: clear them first.</source>
        <translation>Der Antrieb hat Störungen: Quittieren Sie sie zuerst.</translation>
    </message>
    <message>
        <source>The drive warns of a tracking error: find out why before tuning.</source>
        <translation>Der Antrieb warnt vor einem Schleppfehler: Klären Sie die Ursache vor dem Einstellen.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>A gain could not be written.</source>
        <translation>Eine Verstärkung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>write %1 = %2 (the drive held %3): %4</source>
        <translation>schreibe %1 = %2 (der Antrieb hielt %3): %4</translation>
    </message>
    <message>
        <source>test stimulus on: setpoint %1 for %2 s, %3 for %4 s, repeating</source>
        <translation>Testsignal ein: Sollwert %1 für %2 s, %3 für %4 s, wiederholt</translation>
    </message>
    <message>
        <source>The test stimulus could not be started.</source>
        <translation>Das Testsignal konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The scope could not be armed.</source>
        <translation>Das Scope konnte nicht scharf geschaltet werden.</translation>
    </message>
    <message>
        <source>The drive&apos;s status could not be read after the capture.</source>
        <translation>Der Zustand des Antriebs konnte nach der Aufzeichnung nicht gelesen werden.</translation>
    </message>
    <message>
        <source>test stimulus off</source>
        <translation>Testsignal aus</translation>
    </message>
    <message>
        <source>setpoint back to %1</source>
        <translation>Sollwert zurück auf %1</translation>
    </message>
    <message>
        <source>the target was not met within the bounds</source>
        <translation>das Ziel wurde innerhalb der Grenzen nicht erreicht</translation>
    </message>
    <message>
        <source>putting back the starting gains: the target was not met</source>
        <translation>schreibe die Startverstärkungen zurück: das Ziel wurde nicht erreicht</translation>
    </message>
    <message>
        <source>target met with %1</source>
        <translation>Ziel erreicht mit %1</translation>
    </message>
    <message>
        <source>read back: %1</source>
        <translation>zurückgelesen: %1</translation>
    </message>
    <message>
        <source>The tuned gains could not be read back as written.</source>
        <translation>Die eingestellten Verstärkungen konnten nicht so zurückgelesen werden, wie sie geschrieben wurden.</translation>
    </message>
    <message>
        <source>keeping the tuned gains: they are not saved in the drive&apos;s memory</source>
        <translation>behalte die eingestellten Verstärkungen: sie sind nicht im Antrieb gesichert</translation>
    </message>
    <message>
        <source>putting back the starting gains, as asked</source>
        <translation>schreibe die Startverstärkungen zurück, wie gewünscht</translation>
    </message>
    <message>
        <source>disabling the drive (Esc)</source>
        <translation>sperre den Antrieb (Esc)</translation>
    </message>
    <message>
        <source>the drive could not be disabled</source>
        <translation>der Antrieb konnte nicht gesperrt werden</translation>
    </message>
    <message>
        <source>the test stimulus could not be switched off</source>
        <translation>das Testsignal konnte nicht ausgeschaltet werden</translation>
    </message>
    <message>
        <source>the setpoint could not be put back to %1</source>
        <translation>der Sollwert konnte nicht auf %1 zurückgesetzt werden</translation>
    </message>
    <message>
        <source>putting back the starting gains</source>
        <translation>schreibe die Startverstärkungen zurück</translation>
    </message>
    <message>
        <source>the starting gains could not be written</source>
        <translation>die Startverstärkungen konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the connection ended; connecting again to put back what was changed</source>
        <translation>die Verbindung wurde beendet; verbinde erneut, um das Geänderte zurückzuschreiben</translation>
    </message>
    <message>
        <source>reading the gains back</source>
        <translation>lese die Verstärkungen zurück</translation>
    </message>
    <message>
        <source>the gains could not be read back</source>
        <translation>die Verstärkungen konnten nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>%1 %2 or %3 (the reply to its last write was lost)</source>
        <translation>%1 %2 oder %3 (die Antwort auf das letzte Schreiben ging verloren)</translation>
    </message>
    <message>
        <source>capture %1: the scope captures %2 for %3 s from the setpoint&apos;s next rise</source>
        <translation>Aufzeichnung %1: Das Scope zeichnet %2 für %3 s ab dem nächsten Anstieg des Sollwerts auf</translation>
    </message>
</context>
<context>
    <name>TuningText</name>
    <message>
        <source>the starting gains, measured first</source>
        <translation>die Startverstärkungen, zuerst gemessen</translation>
    </message>
    <message>
        <source>all gains lowered together: the response overshot or rang</source>
        <translation>alle Verstärkungen gemeinsam gesenkt: die Antwort schwang über oder nach</translation>
    </message>
    <message>
        <source>all gains raised together: the response was too slow to settle</source>
        <translation>alle Verstärkungen gemeinsam erhöht: die Antwort war zu langsam zum Einschwingen</translation>
    </message>
    <message>
        <source>one gain moved alone from its start: scaling all of them together found no response within the target</source>
        <translation>eine Verstärkung allein vom Startwert aus verändert: das gemeinsame Skalieren aller fand keine Antwort im Ziel</translation>
    </message>
    <message>
        <source>looking for a shorter settling time</source>
        <translation>Suche nach einer kürzeren Einschwingzeit</translation>
    </message>
    <message>
        <source>a gain tried over its whole range</source>
        <translation>eine Verstärkung über ihren ganzen Bereich versucht</translation>
    </message>
    <message>
        <source>one of the best, measured again: the median of three captures chooses</source>
        <translation>eine der besten, erneut gemessen: der Median von drei Aufzeichnungen entscheidet</translation>
    </message>
    <message>
        <source>the best, measured last so that the drive holds it</source>
        <translation>die beste, zuletzt gemessen, damit der Antrieb sie hält</translation>
    </message>
    <message>
        <source>The velocity loop is tuned in velocity control, and the drive is in another control mode: choose velocity control on the Goals page, apply, and start again.</source>
        <translation>Der Geschwindigkeitsregelkreis wird in Geschwindigkeitsregelung eingestellt, und der Antrieb ist in einer anderen Regelungsart: Wählen Sie auf der Seite Ziele Geschwindigkeitsregelung, übernehmen Sie und starten Sie erneut.</translation>
    </message>
    <message>
        <source>The position loop is tuned in position control, and the drive is in another control mode: choose position control on the Goals page, apply, and start again.</source>
        <translation>Der Lageregelkreis wird in Lageregelung eingestellt, und der Antrieb ist in einer anderen Regelungsart: Wählen Sie auf der Seite Ziele Lageregelung, übernehmen Sie und starten Sie erneut.</translation>
    </message>
    <message>
        <source>The motor will move. The test stimulus steps the setpoint by %1 around the value the drive holds (half above it for %2 s, half below it for %3 s) for each of at most %4 captures, about %5 s in all, while the assistant changes %6. %7 stops it at once and puts back what was changed.</source>
        <translation>Der Motor wird sich bewegen. Das Testsignal springt den Sollwert um %1 um den Wert, den der Antrieb hält (die Hälfte darüber für %2 s, die Hälfte darunter für %3 s), für jede von höchstens %4 Aufzeichnungen, insgesamt etwa %5 s, während der Assistent %6 ändert. %7 stoppt ihn sofort und schreibt das Geänderte zurück.</translation>
    </message>
    <message>
        <source>capture %1 with %2: rise %3, overshoot %4, settling %5: %6</source>
        <translation>Aufzeichnung %1 mit %2: Anstieg %3, Überschwingen %4, Einschwingen %5: %6</translation>
    </message>
    <message>
        <source>The step of %1 moved the response by %2 counts of the scope only; at least %3 are needed to judge an overshoot. Choose a larger amplitude, about %4.</source>
        <translation>Der Sprung von %1 bewegte die Antwort nur um %2 Zähler des Scopes; mindestens %3 sind nötig, um ein Überschwingen zu beurteilen. Wählen Sie eine größere Amplitude, etwa %4.</translation>
    </message>
    <message>
        <source>The capture came back incomplete.</source>
        <translation>Die Aufzeichnung kam unvollständig zurück.</translation>
    </message>
    <message>
        <source>Stopped by the user.</source>
        <translation>Vom Benutzer gestoppt.</translation>
    </message>
    <message>
        <source>Stopped with Esc: the drive is disabled.</source>
        <translation>Mit Esc gestoppt: Der Antrieb ist gesperrt.</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>Mit Strg+C gestoppt.</translation>
    </message>
    <message>
        <source>Stopped: the adapter is gone.</source>
        <translation>Gestoppt: Der Adapter ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Stopped: the run failed.</source>
        <translation>Gestoppt: Der Lauf ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Stopped. %1</source>
        <translation>Gestoppt. %1</translation>
    </message>
    <message>
        <source>No gain was changed.</source>
        <translation>Keine Verstärkung wurde geändert.</translation>
    </message>
    <message>
        <source>The starting gains are back: %1 (read back from the drive).</source>
        <translation>Die Startverstärkungen sind zurück: %1 (aus dem Antrieb zurückgelesen).</translation>
    </message>
    <message>
        <source>The starting gains could not be written back without the adapter: the drive may hold %1. Its starting gains were %2.</source>
        <translation>Die Startverstärkungen konnten ohne den Adapter nicht zurückgeschrieben werden: Der Antrieb hält möglicherweise %1. Seine Startverstärkungen waren %2.</translation>
    </message>
    <message>
        <source>The starting gains could not all be put back: the drive holds %1 (read back). Its starting gains were %2.</source>
        <translation>Die Startverstärkungen konnten nicht alle zurückgeschrieben werden: Der Antrieb hält %1 (zurückgelesen). Seine Startverstärkungen waren %2.</translation>
    </message>
    <message>
        <source>The starting gains could not be written back or read back: the drive may hold %1. Its starting gains were %2.</source>
        <translation>Die Startverstärkungen konnten weder zurückgeschrieben noch zurückgelesen werden: Der Antrieb hält möglicherweise %1. Seine Startverstärkungen waren %2.</translation>
    </message>
    <message>
        <source>The test stimulus could not be switched off: the drive goes on through the setpoints waiting in its buffer for a few seconds. Disable the drive.</source>
        <translation>Das Testsignal konnte nicht ausgeschaltet werden: Der Antrieb fährt noch einige Sekunden die Sollwerte in seinem Puffer ab. Sperren Sie den Antrieb.</translation>
    </message>
    <message>
        <source>The setpoint could not be put back to %1.</source>
        <translation>Der Sollwert konnte nicht auf %1 zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>The target is met: %1 (read back from the drive). The gains are in the drive&apos;s working memory only: save them to keep them after a power-off.</source>
        <translation>Das Ziel ist erreicht: %1 (aus dem Antrieb zurückgelesen). Die Verstärkungen sind nur im Arbeitsspeicher des Antriebs: Sichern Sie sie im Antrieb, damit sie nach dem Ausschalten erhalten bleiben.</translation>
    </message>
    <message>
        <source>The target was not met within the bounds in %1 captures.</source>
        <translation>Das Ziel wurde innerhalb der Grenzen in %1 Aufzeichnungen nicht erreicht.</translation>
    </message>
    <message>
        <source>The starting gains were put back, as asked.</source>
        <translation>Die Startverstärkungen wurden zurückgeschrieben, wie gewünscht.</translation>
    </message>
    <message>
        <source>The capture holds no clean step of the setpoint, so the response cannot be judged: the setpoint ramps for too long (the acceleration limit CAL), or the stimulus&apos;s step did not come while the scope captured.</source>
        <translation>Die Aufzeichnung enthält keinen sauberen Sprung des Sollwerts, daher kann die Antwort nicht beurteilt werden: Der Sollwert läuft zu lange als Rampe (die Beschleunigungsgrenze CAL), oder der Sprung des Testsignals kam nicht, während das Scope aufzeichnete.</translation>
    </message>
</context>
<context>
    <name>UnitConversion</name>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>revs</source>
        <translation>U</translation>
    </message>
    <message>
        <source>degs</source>
        <translation>Grad</translation>
    </message>
</context>
<context>
    <name>VersionGate</name>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;Note: it&apos;s also possible that this message is caused by connection instability. For troubleshooting, see %1/wiki/Device_connection_troubleshooting</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Hinweis: Diese Meldung kann auch durch eine instabile Verbindung verursacht sein. Zur Fehlersuche siehe %1/wiki/Device_connection_troubleshooting</translation>
    </message>
    <message>
        <source>Ombus protocol version too old, not supported by this software version. Check older Vorlane versions from %1/wiki/Vorlane. Connected OBV2 Version: %2</source>
        <translation>Ombus-Protokollversion zu alt, von dieser Softwareversion nicht unterstützt. Ältere Vorlane-Versionen finden Sie unter %1/wiki/Vorlane. OBV2-Version des verbundenen Geräts: %2</translation>
    </message>
    <message>
        <source>Ombus protocol version too new, not supported by this software version. Check for Vorlane upgrades. Connected OBV2 Version: %1</source>
        <translation>Ombus-Protokollversion zu neu, von dieser Softwareversion nicht unterstützt. Suchen Sie nach Vorlane-Aktualisierungen. OBV2-Version des verbundenen Geräts: %1</translation>
    </message>
    <message>
        <source>Device firmware version too old, not supported by this software version. Check for firmware upgrades at %1/wiki/Firmware. Connected FW Version is %2 and the olders supported FW version is %3.&lt;br/&gt;&lt;br/&gt;You &lt;i&gt;may&lt;/i&gt; need to use older Vorlane version to upgrade firmware. Old Vorlane release can be found from %1/wiki/Vorlane</source>
        <translation>Firmwareversion des Geräts zu alt, von dieser Softwareversion nicht unterstützt. Firmware-Aktualisierungen finden Sie unter %1/wiki/Firmware. Die Firmwareversion des verbundenen Geräts ist %2, die älteste unterstützte ist %3.&lt;br/&gt;&lt;br/&gt;Zum Aktualisieren der Firmware &lt;i&gt;kann&lt;/i&gt; eine ältere Vorlane-Version nötig sein. Ältere Vorlane-Versionen finden Sie unter %1/wiki/Vorlane</translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Device now has been restarted in firmware upgrade mode. Try connecting again and installing a newer firmware to it.&lt;/b&gt;</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Das Gerät wurde jetzt im Firmware-Aktualisierungsmodus neu gestartet. Verbinden Sie erneut und installieren Sie eine neuere Firmware.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Device Vantix firmware version too old, not supported by this software version. Check for firmware upgrades at %1/wiki/Firmware. Connected VX FW Version is %2 and the olders supported VX FW version is %3.&lt;br/&gt;&lt;br/&gt;You &lt;i&gt;may&lt;/i&gt; need to use older Vorlane version to upgrade firmware. Old Vorlane release can be found from %1/wiki/Vorlane</source>
        <translation>Vantix-Firmwareversion des Geräts zu alt, von dieser Softwareversion nicht unterstützt. Firmware-Aktualisierungen finden Sie unter %1/wiki/Firmware. Die VX-Firmwareversion des verbundenen Geräts ist %2, die älteste unterstützte ist %3.&lt;br/&gt;&lt;br/&gt;Zum Aktualisieren der Firmware &lt;i&gt;kann&lt;/i&gt; eine ältere Vorlane-Version nötig sein. Ältere Vorlane-Versionen finden Sie unter %1/wiki/Vorlane</translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Device now has been restarted in firmware upgrade mode. Try connecting again and installing a newer firmware to it&lt;/b&gt;.</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Das Gerät wurde jetzt im Firmware-Aktualisierungsmodus neu gestartet. Verbinden Sie erneut und installieren Sie eine neuere Firmware&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Bootloader version too new, not supported by this software version. Check for Vorlane upgrades. Connected BL Version: %1</source>
        <translation>Bootloader-Version zu neu, von dieser Softwareversion nicht unterstützt. Suchen Sie nach Vorlane-Aktualisierungen. Bootloader-Version des verbundenen Geräts: %1</translation>
    </message>
    <message>
        <source>Bootloader version too old, not supported by this software version. Check older Vorlane versions from %1/wiki/Vorlane. Connected BL Version: %2</source>
        <translation>Bootloader-Version zu alt, von dieser Softwareversion nicht unterstützt. Ältere Vorlane-Versionen finden Sie unter %1/wiki/Vorlane. Bootloader-Version des verbundenen Geräts: %2</translation>
    </message>
    <message>
        <source>Device firmware version too new, not supported by this software version. Check for Vorlane upgrades from %1/wiki/Vorlane. Connected FW version: %2</source>
        <translation>Firmwareversion des Geräts zu neu, von dieser Softwareversion nicht unterstützt. Vorlane-Aktualisierungen finden Sie unter %1/wiki/Vorlane. Firmwareversion des verbundenen Geräts: %2</translation>
    </message>
    <message>
        <source>Device Vantix firmware version too new, not supported by this software version. Check for Vorlane upgrades from %1/wiki/Vorlane. Connected VX FW version: %2</source>
        <translation>Vantix-Firmwareversion des Geräts zu neu, von dieser Softwareversion nicht unterstützt. Vorlane-Aktualisierungen finden Sie unter %1/wiki/Vorlane. VX-Firmwareversion des verbundenen Geräts: %2</translation>
    </message>
    <message>
        <source>Connected device firmware version is outdated, an upgrade is recommended. Download the latest FW from &lt;i&gt;%1/wiki/Firmware&lt;/i&gt;</source>
        <translation>Die Firmware des verbundenen Geräts ist veraltet; eine Aktualisierung wird empfohlen. Die neueste Firmware finden Sie unter &lt;i&gt;%1/wiki/Firmware&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>WorkerBus</name>
    <message>
        <source>The drive worker did not finish its task in time</source>
        <translation>Der Antriebs-Worker hat seine Aufgabe nicht rechtzeitig beendet</translation>
    </message>
    <message>
        <source>No drive answers at bus address %1</source>
        <translation>An Busadresse %1 antwortet kein Antrieb</translation>
    </message>
</context>
<context>
    <name>busyDialog</name>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Vorlane is working...&lt;br/&gt;Please wait few seconds&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Vorlane arbeitet...&lt;br/&gt;Bitte einige Sekunden warten&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>firmwareUpgradeDlg</name>
    <message>
        <source>Firmware upgrade</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Reset device parameters to factory state</source>
        <translation>Geräteparameter auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Open file &amp;&amp; start upgrade</source>
        <translation>Datei öffnen &amp;&amp; Aktualisierung starten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>overrideParams</name>
    <message>
        <source>Override parameters</source>
        <translation>Parameter überschreiben</translation>
    </message>
    <message>
        <source>Parameter override table</source>
        <translation>Tabelle der Parameterüberschreibungen</translation>
    </message>
    <message>
        <source>Param address</source>
        <translation>Parameteradresse</translation>
    </message>
    <message>
        <source>Override value</source>
        <translation>Überschreibungswert</translation>
    </message>
    <message>
        <source>Display custom parameter in status page</source>
        <translation>Eigenen Parameter im Gerätezustand anzeigen</translation>
    </message>
    <message>
        <source>Click apply on main window to activate settings</source>
        <translation>Klicken Sie im Hauptfenster auf Übernehmen, um die Einstellungen zu aktivieren</translation>
    </message>
</context>
<context>
    <name>selectBusNode</name>
    <message>
        <source>Connect device</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message>
        <source>List of found &amp; powered drives in the Ombus bus</source>
        <translation>Gefundene &amp; eingeschaltete Antriebe am Ombus</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose device to connect. Device doesn&apos;t appear? See &lt;a href=&quot;https://wiki.quillmark.fi/wiki/Device_connection_troubleshooting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0057ae;&quot;&gt;troubleshooting&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie das Gerät, mit dem verbunden werden soll. Gerät fehlt? Siehe &lt;a href=&quot;https://wiki.quillmark.fi/wiki/Device_connection_troubleshooting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0057ae;&quot;&gt;Fehlersuche&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
