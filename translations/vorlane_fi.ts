<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en">
<context>
    <name>ActingOverride</name>
    <message>
        <source>%1 (register %2)</source>
        <translation>%1 (rekisteri %2)</translation>
    </message>
</context>
<context>
    <name>AdapterLoss</name>
    <message>
        <source>The serial adapter on %1 has gone away (unplugged or without power). The connection to the drive has ended and nothing was sent to the drive after that. Plug the adapter in again and connect again.</source>
        <translation>Portin %1 sarjasovitin on kadonnut (irrotettu tai ilman virtaa). Yhteys servo-ohjaimeen on katkaistu, eikä servo-ohjaimelle lähetetty sen jälkeen mitään. Kytke sovitin uudelleen ja yhdistä uudelleen.</translation>
    </message>
</context>
<context>
    <name>ApplyNotes</name>
    <message>
        <source>&lt;br&gt;The exchange that wrote %1 got no good reply: whether the drive took these values is not known.</source>
        <translation>&lt;br&gt;Viestinvaihtoon, joka kirjoitti %1, ei tullut kelvollista vastausta: ei tiedetä, ottiko servo-ohjain nämä arvot vastaan.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The drive&apos;s error flags were up after the exchange that wrote %1. Written again one per exchange, none of them was refused: which write the flags came from is not known.</source>
        <translation>&lt;br&gt;Servo-ohjaimen virheliput olivat päällä viestinvaihdon jälkeen, joka kirjoitti %1. Kun ne kirjoitettiin uudelleen yksi kerrallaan omissa viestinvaihdoissaan, yhtäkään ei hylätty: ei tiedetä, mistä kirjoituksesta liput tulivat.</translation>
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
        <translation>Vikapysäytys</translation>
    </message>
    <message>
        <source>Fault stopped: %1</source>
        <translation>Vikapysäytys: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei yhtään</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Laiteohjelmisto</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Viat</translation>
    </message>
    <message>
        <source>STO</source>
        <translation>STO</translation>
    </message>
    <message>
        <source>Bus voltage</source>
        <translation>Välipiirin jännite</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Virta</translation>
    </message>
    <message>
        <source>In its bootloader</source>
        <translation>Käynnistyslataimessa</translation>
    </message>
    <message>
        <source>Waiting for its first reply</source>
        <translation>Odottaa ensimmäistä vastausta</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Vastaa</translation>
    </message>
    <message>
        <source>Spoiled reply</source>
        <translation>Pilaantunut vastaus</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Ei vastaa</translation>
    </message>
    <message>
        <source>%1 since %2</source>
        <translation>%1 kello %2 alkaen</translation>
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
        <translation>Väylän yleiskuva</translation>
    </message>
    <message>
        <source>Every drive the last scan found on %1, read in turn between the connected drive&apos;s polls; nothing is written to them. Double-click a drive to connect to it.</source>
        <translation>Jokainen servo-ohjain, jonka viimeisin haku löysi portista %1, luettuna vuorollaan yhdistetyn ohjaimen kyselyjen välissä; niihin ei kirjoiteta mitään. Kaksoisnapsauta ohjainta yhdistääksesi siihen.</translation>
    </message>
</context>
<context>
    <name>Capture</name>
    <message>
        <source>Incomplete capture: the download stopped after %1 of %2 samples, so only the time steps read before that are shown.</source>
        <translation>Kaappaus jäi vajaaksi: lataus pysähtyi, kun %2 näytteestä oli luettu %1, joten vain siihen asti luetut aika-askeleet näytetään.</translation>
    </message>
    <message>
        <source>The drive refused the capture settings (%1 Hz, sample-rate divider %2), so no capture was started.</source>
        <translation>Servo-ohjain hylkäsi kaappauksen asetukset (%1 Hz, näytteenottotaajuuden jakaja %2), joten kaappausta ei aloitettu.</translation>
    </message>
    <message>
        <source>This drive takes sample rates from %1 Hz to %2 Hz.</source>
        <translation>Tämä servo-ohjain hyväksyy näytteenottotaajuudet väliltä %1 Hz – %2 Hz.</translation>
    </message>
</context>
<context>
    <name>CaptureChannel</name>
    <message>
        <source>Torque setpoint [A]</source>
        <translation>Momentin asetusarvo [A]</translation>
    </message>
    <message>
        <source>Torque achieved [A]</source>
        <translation>Momentin oloarvo [A]</translation>
    </message>
    <message>
        <source>Velocity setpoint</source>
        <translation>Nopeuden asetusarvo</translation>
    </message>
    <message>
        <source>Velocity achieved</source>
        <translation>Nopeuden oloarvo</translation>
    </message>
    <message>
        <source>Position setpoint</source>
        <translation>Aseman asetusarvo</translation>
    </message>
    <message>
        <source>Position achieved</source>
        <translation>Aseman oloarvo</translation>
    </message>
    <message>
        <source>Tracking error</source>
        <translation>Seurantavirhe</translation>
    </message>
    <message>
        <source>Output voltage [%]</source>
        <translation>Lähtöjännite [%]</translation>
    </message>
    <message>
        <source>HV bus voltage [VDC]</source>
        <translation>Välipiirin jännite [VDC]</translation>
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
        <translation>Vuovirta</translation>
    </message>
    <message>
        <source>Flux voltage</source>
        <translation>Vuojännite</translation>
    </message>
</context>
<context>
    <name>CommErrorReport</name>
    <message>
        <source>* NoDevice (interface)&lt;br&gt;</source>
        <translation>* NoDevice (ei laitetta, liitäntä)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* InvalidParameter (API)&lt;br&gt;</source>
        <translation>* InvalidParameter (virheellinen parametri, API)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Communication (cheksum mismatch)&lt;br&gt;</source>
        <translation>* Communication (tiedonsiirtovirhe: tarkistussumma ei täsmää)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* DataLegth (timeout or app error)&lt;br&gt;</source>
        <translation>* DataLegth (datan pituus: aikakatkaisu tai sovellusvirhe)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* BusError&lt;br&gt;</source>
        <translation>* BusError (väylävirhe)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Command fail (NACK)&lt;br&gt;</source>
        <translation>* Komento epäonnistui (NACK)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Invalid param address&lt;br&gt;</source>
        <translation>* Virheellinen parametrin osoite&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Invalid param value&lt;br&gt;</source>
        <translation>* Virheellinen parametrin arvo&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Value too high&lt;br&gt;</source>
        <translation>* Arvo liian suuri&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Value too low&lt;br&gt;</source>
        <translation>* Arvo liian pieni&lt;br&gt;</translation>
    </message>
    <message>
        <source>The drive did not answer reliably while it was being identified, so it was not connected and nothing was written to it.&lt;br&gt;Communication error flags: &lt;br&gt;%1&lt;br&gt;Try connecting again. If this repeats, see troubleshooting at %2</source>
        <translation>Servo-ohjain ei vastannut luotettavasti tunnistuksen aikana, joten siihen ei yhdistetty eikä siihen kirjoitettu mitään.&lt;br&gt;Tiedonsiirron virheliput: &lt;br&gt;%1&lt;br&gt;Yritä yhdistää uudelleen. Jos tämä toistuu, katso vianetsintäohjeet osoitteesta %2</translation>
    </message>
    <message>
        <source>Communication error flags: &lt;br&gt;%1&lt;br&gt;Disconnected. See troubleshooting at %2</source>
        <translation>Tiedonsiirron virheliput: &lt;br&gt;%1&lt;br&gt;Yhteys katkaistu. Katso vianetsintäohjeet osoitteesta %2</translation>
    </message>
    <message>
        <source>Communication error, disconnected.</source>
        <translation>Tiedonsiirtovirhe, yhteys katkaistu.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Device errors: &lt;br&gt;%1</source>
        <translation>&lt;br&gt;Laitteen virheet: &lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Occurred while accessing parameter: name=%1, addr=%2, GUI value=%3, HW value=%4</source>
        <translation>Tapahtui käsiteltäessä parametria: nimi=%1, osoite=%2, arvo ohjelmassa=%3, arvo laitteessa=%4</translation>
    </message>
    <message>
        <source>* Communication (no reply)&lt;br&gt;</source>
        <translation>* Communication (tiedonsiirtovirhe: ei vastausta)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Communication (reply cut short or malformed)&lt;br&gt;</source>
        <translation>* Communication (tiedonsiirtovirhe: vastaus katkesi tai oli virheellinen)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Communication&lt;br&gt;</source>
        <translation>* Communication (tiedonsiirtovirhe)&lt;br&gt;</translation>
    </message>
    <message>
        <source>* Communication (replies came late, after the time-out)&lt;br&gt;</source>
        <translation>* Communication (tiedonsiirtovirhe: vastaukset tulivat myöhässä, odotusajan jälkeen)&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Last command failed because not connected</source>
        <translation>Edellinen komento epäonnistui, koska yhteyttä ei ole</translation>
    </message>
    <message>
        <source>Invalid comm task</source>
        <translation>Virheellinen tiedonsiirtotehtävä</translation>
    </message>
    <message>
        <source>Unable to connect. Possibly incompatible COM adapter selected or device is already used by another application</source>
        <translation>Yhteyttä ei voitu muodostaa. Valittu COM-sovitin voi olla yhteensopimaton, tai laite on jo toisen sovelluksen käytössä</translation>
    </message>
    <message>
        <source>Connect failed</source>
        <translation>Yhdistäminen epäonnistui</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Aloita kaappaus</translation>
    </message>
    <message>
        <source>Unsupported device connected, try upgrading Vorlane</source>
        <translation>Laitetta ei tueta, kokeile päivittää Vorlane</translation>
    </message>
    <message>
        <source>Unsupported device model connected. Try upgrading Vorlane to latest version. Connected device ID %1</source>
        <translation>Yhdistettyä laitemallia ei tueta. Kokeile päivittää Vorlane uusimpaan versioon. Yhdistetyn laitteen tunnus: %1</translation>
    </message>
    <message>
        <source>Connected to device in firmware upgrade mode (bootloader version %1). To begin upgrading, select file from the button below. Upgrading starts immediately after file opened.&lt;br&gt;&lt;br&gt; &lt;b&gt;Backup&lt;/b&gt; your settings before upgrade as all parameters will be reset to defaults!&lt;br&gt;&lt;br&gt;&lt;b&gt;Ensure&lt;/b&gt; that you have a firmware file designed for your hardware type and version!</source>
        <translation>Yhdistetty laitteeseen, joka on laiteohjelmiston päivitystilassa (käynnistyslataimen versio %1). Aloita päivitys valitsemalla tiedosto alla olevalla painikkeella. Päivitys alkaa heti, kun tiedosto on avattu.&lt;br&gt;&lt;br&gt; &lt;b&gt;Varmuuskopioi&lt;/b&gt; asetuksesi ennen päivitystä, sillä kaikki parametrit palautetaan oletusarvoihin!&lt;br&gt;&lt;br&gt;&lt;b&gt;Varmista&lt;/b&gt;, että laiteohjelmistotiedosto on tarkoitettu laitteistosi tyypille ja versiolle!</translation>
    </message>
    <message>
        <source> = chip firmware memory checksum mismatch</source>
        <translation> = piirin laiteohjelmamuistin tarkistussumma ei täsmää</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; The device seem to have some fault bits active (%1 hex%2). This could mean that the last upgrade of firmware has failed, or internal memory of device has corrupted. If this happens randomly, check voltage supply stability and EMI noise. You may continue FW upgrade normally.</source>
        <translation>&lt;br&gt;&lt;b&gt;Huomautus:&lt;/b&gt; Laitteessa näyttää olevan vikabittejä päällä (%1 hex%2). Edellinen laiteohjelmiston päivitys on ehkä epäonnistunut, tai laitteen sisäinen muisti on vioittunut. Jos tätä tapahtuu satunnaisesti, tarkista käyttöjännitteen vakaus ja sähkömagneettiset häiriöt. Voit jatkaa laiteohjelmiston päivitystä normaalisti.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Yhteys katkaistu</translation>
    </message>
    <message>
        <source>Parameter override %1 was not written: its address %2 and value %3 must lie within 1 to %4 and %5 to %6.</source>
        <translation>Parametrin ylikirjoitusta %1 ei kirjoitettu: sen parametriosoitteen %2 on oltava välillä 1–%4 ja arvon %3 välillä %5–%6.</translation>
    </message>
    <message>
        <source>Measure function is available only in VARO drive models</source>
        <translation>Mittaustoiminto on käytettävissä vain VARO-malleissa</translation>
    </message>
    <message>
        <source>Measure function requires newer firmware version</source>
        <translation>Mittaustoiminto vaatii uudemman laiteohjelmistoversion</translation>
    </message>
    <message>
        <source>Measurement failed. Ensure that all required conditions are met. See &lt;i&gt;%1/wiki/Measure_motor_resistance_and_inductance_in_Vorlane&lt;/i&gt;</source>
        <translation>Mittaus epäonnistui. Varmista, että kaikki edellytykset täyttyvät. Katso &lt;i&gt;%1/wiki/Measure_motor_resistance_and_inductance_in_Vorlane&lt;/i&gt;</translation>
    </message>
    <message>
        <source>No connection, no data</source>
        <translation>Ei yhteyttä, ei tietoja</translation>
    </message>
    <message>
        <source>Downloading..</source>
        <translation>Ladataan..</translation>
    </message>
    <message>
        <source>No scope channels selected. Select at least one.</source>
        <translation>Skoopin kanavia ei ole valittu. Valitse vähintään yksi.</translation>
    </message>
    <message>
        <source>Scope waiting..</source>
        <translation>Skooppi odottaa..</translation>
    </message>
</context>
<context>
    <name>FaultHistory</name>
    <message>
        <source>%1 on</source>
        <translation>%1 päällä</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 pois</translation>
    </message>
    <message>
        <source>First reading</source>
        <translation>Ensimmäinen lukema</translation>
    </message>
    <message>
        <source>%1 fault present</source>
        <translation>Vika %1 päällä</translation>
    </message>
    <message>
        <source>no faults</source>
        <translation>ei vikoja</translation>
    </message>
    <message>
        <source>%1 fault appeared</source>
        <translation>Vika %1 ilmeni</translation>
    </message>
    <message>
        <source>%1 fault cleared</source>
        <translation>Vika %1 poistui</translation>
    </message>
    <message>
        <source>(fault location IDs %1, %2)</source>
        <translation>(vian sijainnin tunnukset %1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>(%n older event(s) not kept)</source>
        <translation>
            <numerusform>(%n vanhempi tapahtuma ei tallessa)</numerusform>
            <numerusform>(%n vanhempaa tapahtumaa ei tallessa)</numerusform>
        </translation>
    </message>
    <message>
        <source>fault bit %1</source>
        <translation>vikabitti %1</translation>
    </message>
    <message>
        <source>%1 present</source>
        <translation>%1 päällä</translation>
    </message>
    <message>
        <source>%1 appeared</source>
        <translation>%1 ilmeni</translation>
    </message>
    <message>
        <source>%1 cleared</source>
        <translation>%1 poistui</translation>
    </message>
    <message>
        <source>Connected again, no change since the last poll before</source>
        <translation>Yhdistetty uudelleen, ei muutoksia edellisen kyselyn jälkeen</translation>
    </message>
    <message>
        <source>Connected again, since the last poll before: %1</source>
        <translation>Yhdistetty uudelleen, edellisen kyselyn jälkeen: %1</translation>
    </message>
</context>
<context>
    <name>FaultHistoryDialog</name>
    <message>
        <source>Fault history</source>
        <translation>Vikahistoria</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Muutos</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopioi leikepöydälle</translation>
    </message>
    <message>
        <source>No status poll has been read on this connection yet.</source>
        <translation>Tällä yhteydellä ei ole vielä luettu yhtään tilakyselyä.</translation>
    </message>
    <message>
        <source>Changes of the drive&apos;s faults and of the status bits that stop it (enabled, fault stopped, permanent stop, STO), newest first. Kept across reconnections to the same drive, until another drive is connected.</source>
        <translation>Servo-ohjaimen vikojen ja sen pysäyttävien tilabittien (käyntilupa, vikapysäytys, pysyvä pysäytys, STO) muutokset, uusin ensin. Säilyvät, kun samaan servo-ohjaimeen yhdistetään uudelleen, kunnes yhdistetään toiseen servo-ohjaimeen.</translation>
    </message>
</context>
<context>
    <name>FirmwareFile</name>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Tiedostoa ei voi avata</translation>
    </message>
    <message>
        <source>Unknown file type</source>
        <translation>Tuntematon tiedostotyyppi</translation>
    </message>
    <message>
        <source>Unsupported FW file version</source>
        <translation>Laiteohjelmistotiedoston versiota ei tueta</translation>
    </message>
    <message>
        <source>Selected firmware file not meant for the connected device type</source>
        <translation>Valittu laiteohjelmistotiedosto ei ole tarkoitettu yhdistetylle laitetyypille</translation>
    </message>
    <message>
        <source>File corrupted</source>
        <translation>Tiedosto on vioittunut</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>File contains no firmware (its image is empty)</source>
        <translation>Tiedostossa ei ole laiteohjelmistoa (sen ohjelmakuva on tyhjä)</translation>
    </message>
    <message>
        <source>The firmware image is only %1 bytes long, less than one upload block of %2 bytes: too small to be a drive&apos;s firmware</source>
        <translation>Laiteohjelmiston ohjelmakuva on vain %1 tavua, vähemmän kuin yksi %2 tavun siirtolohko: liian pieni ollakseen servo-ohjaimen laiteohjelmisto</translation>
    </message>
    <message>
        <source>The Vantix image is only %1 bytes long, less than one upload block of %2 bytes: too small to be a drive&apos;s firmware</source>
        <translation>Vantix-ohjelmakuva on vain %1 tavua, vähemmän kuin yksi %2 tavun siirtolohko: liian pieni ollakseen servo-ohjaimen laiteohjelmisto</translation>
    </message>
</context>
<context>
    <name>FirmwareInstaller</name>
    <message>
        <source>Uploaded bytes: %1</source>
        <translation>Siirretyt tavut: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Virhe: %1</translation>
    </message>
    <message>
        <source>%1 firmware file loaded successfully</source>
        <translation>Laiteohjelmistotiedosto %1 ladattu</translation>
    </message>
    <message>
        <source>Flashing I/O CPU firmware failed. Power off, reconnect and try again. Ensure that firmware file is compatible with your device.</source>
        <translation>I/O-suorittimen laiteohjelmiston ohjelmointi epäonnistui. Katkaise virta, yhdistä uudelleen ja yritä uudelleen. Varmista, että laiteohjelmistotiedosto sopii laitteellesi.</translation>
    </message>
    <message>
        <source>Flashing firmware failed. Power off, reconnect and try again. Ensure that firmware file is compatible with your device.</source>
        <translation>Laiteohjelmiston ohjelmointi epäonnistui. Katkaise virta, yhdistä uudelleen ja yritä uudelleen. Varmista, että laiteohjelmistotiedosto sopii laitteellesi.</translation>
    </message>
    <message>
        <source>Flashing Vantix firmware failed. Power off, reconnect and try again. Ensure that firmware file is compatible with your device.</source>
        <translation>Vantix-laiteohjelmiston ohjelmointi epäonnistui. Katkaise virta, yhdistä uudelleen ja yritä uudelleen. Varmista, että laiteohjelmistotiedosto sopii laitteellesi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;All done with success!&lt;/b&gt; Drive has been started with one-time bus address of 16 and you may connect to it now via Connect button. To return using normal device address, power off, change device address and power up again.</source>
        <translation>&lt;b&gt;Kaikki valmista!&lt;/b&gt; Servo-ohjain on käynnistetty kertaluonteisella väyläosoitteella 16, ja voit nyt yhdistää siihen Yhdistä-painikkeella. Palataksesi tavalliseen väyläosoitteeseen katkaise virta, aseta väyläosoite ja kytke virta uudelleen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;STEP1: I/O side firmware&lt;/b&gt;</source>
        <translation>&lt;b&gt;VAIHE 1: I/O-puolen laiteohjelmisto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Uploading firmware&lt;/b&gt;</source>
        <translation>&lt;b&gt;Laiteohjelmistoa siirretään&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Erasing IO side firmware on device...</source>
        <translation>Laitteen I/O-puolen laiteohjelmistoa poistetaan...</translation>
    </message>
    <message>
        <source>Erasing existing firmware on device...</source>
        <translation>Laitteen nykyistä laiteohjelmistoa poistetaan...</translation>
    </message>
    <message>
        <source>Done. Uploading new IO side firmware...</source>
        <translation>Valmis. Uutta I/O-puolen laiteohjelmistoa siirretään...</translation>
    </message>
    <message>
        <source>Done. Uploading new firmware...</source>
        <translation>Valmis. Uutta laiteohjelmistoa siirretään...</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Valmis!</translation>
    </message>
    <message>
        <source>Write protecting flash.</source>
        <translation>Flash-muisti kirjoitussuojataan.</translation>
    </message>
    <message>
        <source>I/O side flash contents verified and passed</source>
        <translation>I/O-puolen flash-muistin sisältö tarkistettu ja hyväksytty</translation>
    </message>
    <message>
        <source>Device memory contents verified and passed</source>
        <translation>Laitteen muistin sisältö tarkistettu ja hyväksytty</translation>
    </message>
    <message>
        <source>&lt;b&gt;STEP2: Vantix firmware&lt;/b&gt;</source>
        <translation>&lt;b&gt;VAIHE 2: Vantix-laiteohjelmisto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The FW file does not contain Vantix firmware, previously installed Vantix FW will remain intact</source>
        <translation>Laiteohjelmistotiedostossa ei ole Vantix-laiteohjelmistoa, joten aiemmin asennettu Vantix-laiteohjelmisto säilyy ennallaan</translation>
    </message>
    <message>
        <source>Flashing Vantix firmware (takes about 20 secs)...</source>
        <translation>Vantix-laiteohjelmistoa ohjelmoidaan (kestää noin 20 s)...</translation>
    </message>
    <message>
        <source>Vantix flash contents verified and passed</source>
        <translation>Vantix-flash-muistin sisältö tarkistettu ja hyväksytty</translation>
    </message>
    <message>
        <source>Errors occurred: %1</source>
        <translation>Tapahtui virheitä: %1</translation>
    </message>
    <message>
        <source>The installed firmware did not pass device&apos;s verification (possible checksum error or icompatible FW)! Flashing failed.</source>
        <translation>Asennettu laiteohjelmisto ei läpäissyt laitteen tarkistusta (mahdollinen tarkistussummavirhe tai yhteensopimaton laiteohjelmisto)! Ohjelmointi epäonnistui.</translation>
    </message>
    <message>
        <source>The adapter went away during the installation: the drive stays in its bootloader without a complete firmware and does not start it. To resume, plug the adapter in again, connect to the drive in firmware upgrade mode and install the firmware file again.</source>
        <translation>Sovitin katosi asennuksen aikana: servo-ohjain jää käynnistyslataimeensa ilman täydellistä laiteohjelmistoa eikä käynnistä sitä. Jatka kytkemällä sovitin uudelleen, yhdistä servo-ohjaimeen laiteohjelmiston päivitystilassa ja asenna laiteohjelmistotiedosto uudelleen.</translation>
    </message>
</context>
<context>
    <name>GraphExport</name>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Tiedostoa %1 ei voitu tallentaa: %2</translation>
    </message>
</context>
<context>
    <name>GraphPage</name>
    <message>
        <source>Vorlane servo scope</source>
        <translation>Vorlane-servoskooppi</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>Tallenna tiedostoon</translation>
    </message>
    <message>
        <source>Restore zoom</source>
        <translation>Palauta zoomaus</translation>
    </message>
    <message>
        <source>Switch to help browser</source>
        <translation>Vaihda ohjeeseen</translation>
    </message>
    <message>
        <source>Click and drag on graph to zoom</source>
        <translation>Zoomaa napsauttamalla ja vetämällä kuvaajassa</translation>
    </message>
    <message>
        <source>%1 (previous)</source>
        <translation>%1 (edellinen)</translation>
    </message>
    <message>
        <source>Hide previous capture</source>
        <translation>Piilota edellinen kaappaus</translation>
    </message>
    <message>
        <source>Show previous capture</source>
        <translation>Näytä edellinen kaappaus</translation>
    </message>
</context>
<context>
    <name>LateReplies</name>
    <message>
        <source>Replies came late: the adapter hands them over after the scan&apos;s time-out of %1 ms (a slow USB bridge, or a USB pass-through into a virtual machine), so drives may be missing from the list. Lower the adapter&apos;s latency or connect it to this computer directly.</source>
        <translation>Vastaukset tulivat myöhässä: sovitin välittää ne vasta haun %1 ms:n odotusajan jälkeen (hidas USB-silta tai USB-läpivienti virtuaalikoneeseen), joten luettelosta voi puuttua servo-ohjaimia. Pienennä sovittimen viivettä tai liitä se suoraan tähän tietokoneeseen.</translation>
    </message>
</context>
<context>
    <name>LinkHealth</name>
    <message>
        <source>round trip %1 ms</source>
        <translation>kiertoaika %1 ms</translation>
    </message>
    <message>
        <source>no replies</source>
        <translation>ei vastauksia</translation>
    </message>
    <message>
        <source>%1 exchanges/s, %2, %3 failed</source>
        <translation>%1 viestinvaihtoa/s, %2, %3 epäonnistunut</translation>
    </message>
    <message>
        <source>The adapter adds about %1 ms to every exchange.</source>
        <translation>Sovitin lisää jokaiseen viestinvaihtoon noin %1 ms.</translation>
    </message>
    <message>
        <source>%1 On Linux, lower it with the driver&apos;s low-latency mode (Vorlane asks for it on every connect; also: setserial /dev/%2 low_latency) or by setting the adapter&apos;s latency timer to 1 ms: echo 1 | sudo tee /sys/bus/usb-serial/devices/%2/latency_timer</source>
        <translation>%1 Linuxissa viivettä voi pienentää ajurin matalan viiveen tilalla (Vorlane pyytää sitä jokaisella yhdistämisellä; myös: setserial /dev/%2 low_latency) tai asettamalla sovittimen viiveajastimeksi 1 ms: echo 1 | sudo tee /sys/bus/usb-serial/devices/%2/latency_timer</translation>
    </message>
    <message>
        <source>%1 The port %2 is no serial adapter&apos;s device (a pseudo-terminal, for one): what serves it adds the delay.</source>
        <translation>%1 Portti %2 ei ole sarjasovittimen laite (vaan esimerkiksi näennäispääte): viiveen lisää se, mikä porttia palvelee.</translation>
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
        <translation>Tervetuloa!</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Tavoitteet</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Kone</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Viritys</translation>
    </message>
    <message>
        <source>Fault limits</source>
        <translation>Vikarajat</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testaus</translation>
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
&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Tervetuloa Vorlaneen!&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;Vorlane, versio %VORLANE_VERSION&lt;/p&gt;
&lt;p&gt;Vorlanella määritetään, viritetään, testataan ja päivitetään Quillmarkin servo-ohjaimia Ombus V2 -väylän kautta. Aloita sivulta &lt;b&gt;Yhdistä&lt;/b&gt; ja käy sitten sivut läpi vasemmalta oikealle.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Tuetut servo-ohjaimet&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Pelton-ohjaimet, joissa laiteohjelmisto V2.0 tai uudempi&lt;/li&gt;
&lt;li&gt;Varo-ohjaimet&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;&lt;b&gt;Tuetut liitäntälaitteet&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Quillmark Ombus V2 USB -sovitin&lt;/li&gt;
&lt;li&gt;Tavalliset RS485-sovittimet (USB tai sisäänrakennettu sarjaportti)&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;&lt;b&gt;Mistä saat apua&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Oikeanpuoleinen ohjeruutu näyttää valitun sivun käyttöohjesivun (englanniksi).&lt;/li&gt;
&lt;li&gt;&lt;a href=&quot;%DOCUMENTATION_SITE/wiki/Main_Page&quot;&gt;Quillmarkin tietowikiin&lt;/a&gt; on koottu käyttöönotto-ohjeita, sovellusohjeita ja vianetsintäohjeita.&lt;/li&gt;
&lt;li&gt;Verkkohaku ohjaimen mallilla ja kysymykselläsi löytää monia vastauksia.&lt;/li&gt;
&lt;li&gt;&lt;a href=&quot;%DOCUMENTATION_SITE/wiki/Vorlane_user_guide&quot;&gt;Vorlanen käyttöohje&lt;/a&gt; ja &lt;a href=&quot;%DOCUMENTATION_SITE/wiki/Documentation&quot;&gt;ohjaimen dokumentaatio&lt;/a&gt;.&lt;/li&gt;
&lt;li&gt;&lt;a href=&quot;%DOCUMENTATION_SITE/forum/&quot;&gt;Quillmarkin käyttäjäfoorumit&lt;/a&gt;.&lt;/li&gt;
&lt;li&gt;Jälleenmyyjäsi.&lt;/li&gt;
&lt;li&gt;&lt;a href=&quot;%DOCUMENTATION_SITE/wiki/Support&quot;&gt;Quillmarkin tuki&lt;/a&gt;.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Yhteys</translation>
    </message>
    <message>
        <source>Communication interface</source>
        <translation>Tiedonsiirtoliitäntä</translation>
    </message>
    <message>
        <source>Connect to drive</source>
        <translation>Yhdistä servo-ohjaimeen</translation>
    </message>
    <message>
        <source>Shortcut Alt+O</source>
        <translation>Pikanäppäin Alt+O</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message>
        <source>Shortcut Alt+D</source>
        <translation>Pikanäppäin Alt+D</translation>
    </message>
    <message>
        <source>Connected device info</source>
        <translation>Yhdistetyn laitteen tiedot</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>ei tiedossa</translation>
    </message>
    <message>
        <source>HW type ID</source>
        <translation>Laitetyypin tunnus</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Vantix firmware version</source>
        <translation>Vantix-laiteohjelmiston versio</translation>
    </message>
    <message>
        <source>I/O side firmware version</source>
        <translation>I/O-puolen laiteohjelmiston versio</translation>
    </message>
    <message>
        <source>Firmware revision ID</source>
        <translation>Laiteohjelmiston revisiotunnus</translation>
    </message>
    <message>
        <source>Drive controls</source>
        <translation>Servo-ohjaimen ohjaus</translation>
    </message>
    <message>
        <source>Soft enable drive</source>
        <translation>Anna ohjelmallinen käyntilupa</translation>
    </message>
    <message>
        <source>Force enable drive</source>
        <translation>Pakota käyntilupa</translation>
    </message>
    <message>
        <source>Disable drive [Esc]</source>
        <translation>Poista käyntilupa [Esc]</translation>
    </message>
    <message>
        <source>&amp;Clear drive faults  [Alt+R]</source>
        <translation>&amp;Kuittaa viat  [Alt+R]</translation>
    </message>
    <message>
        <source>Save settings on drive non-volatile memory</source>
        <translation>Tallenna asetukset servo-ohjaimen pysyvään muistiin</translation>
    </message>
    <message>
        <source>Restart drive</source>
        <translation>Käynnistä servo-ohjain uudelleen</translation>
    </message>
    <message>
        <source>Install firmware</source>
        <translation>Asenna laiteohjelmisto</translation>
    </message>
    <message>
        <source>Load &amp;&amp; Save file</source>
        <translation>Tiedoston lataus &amp;&amp; tallennus</translation>
    </message>
    <message>
        <source>Load settings from file</source>
        <translation>Lataa asetukset tiedostosta</translation>
    </message>
    <message>
        <source>Shortcut Ctrl+O</source>
        <translation>Pikanäppäin Ctrl+O</translation>
    </message>
    <message>
        <source>Save settings to file</source>
        <translation>Tallenna asetukset tiedostoon</translation>
    </message>
    <message>
        <source>Shortcut Ctrl+S</source>
        <translation>Pikanäppäin Ctrl+S</translation>
    </message>
    <message>
        <source>Drive function</source>
        <translation>Servo-ohjaimen toiminta</translation>
    </message>
    <message>
        <source>[OBO] OB Bus address offset</source>
        <translation>[OBO] OB-väyläosoitteen siirtymä</translation>
    </message>
    <message>
        <source>[CM] Control mode</source>
        <translation>[CM] Säätötapa</translation>
    </message>
    <message>
        <source>Position control</source>
        <translation>Asemasäätö</translation>
    </message>
    <message>
        <source>Velocity control</source>
        <translation>Nopeussäätö</translation>
    </message>
    <message>
        <source>Torque control</source>
        <translation>Momenttisäätö</translation>
    </message>
    <message>
        <source>[CEN] Require software enable</source>
        <translation>[CEN] Vaadi ohjelmallinen käyntilupa</translation>
    </message>
    <message>
        <source>Drive will not initialize after power-on without a software command</source>
        <translation>Servo-ohjain ei alustu virran kytkemisen jälkeen ilman ohjelmallista komentoa</translation>
    </message>
    <message>
        <source>[CEI] Electrical interface</source>
        <translation>[CEI] Sähköinen liitäntä</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Vakio</translation>
    </message>
    <message>
        <source>VARODECK (4 axis / CNC)</source>
        <translation>VARODECK (4 akselia/CNC)</translation>
    </message>
    <message>
        <source>Korabase</source>
        <translation>Korabase</translation>
    </message>
    <message>
        <source>[CEP] Require pulsing on enable input</source>
        <translation>[CEP] Vaadi pulssitus käyntilupatulossa</translation>
    </message>
    <message>
        <source>Setpoint input signal</source>
        <translation>Asetusarvon tulosignaali</translation>
    </message>
    <message>
        <source>[CRI] Setpoint input </source>
        <translation>[CRI] Asetusarvon tulo </translation>
    </message>
    <message>
        <source>Serial only</source>
        <translation>Vain sarjaväylä</translation>
    </message>
    <message>
        <source>Pulse train &amp; Direction</source>
        <translation>Pulssijono &amp; suunta</translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation>Kvadratuuri (A/B)</translation>
    </message>
    <message>
        <source>Pulse Width Modulation</source>
        <translation>Pulssinleveysmodulaatio</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analoginen</translation>
    </message>
    <message>
        <source>(Reserved for future 1)</source>
        <translation>(Varattu 1)</translation>
    </message>
    <message>
        <source>(Reserved for future 2)</source>
        <translation>(Varattu 2)</translation>
    </message>
    <message>
        <source>[CIS] Setpoint smoothning</source>
        <translation>[CIS] Asetusarvon tasoitus</translation>
    </message>
    <message>
        <source>Smoothing reduces noise but also increases drive reaction time</source>
        <translation>Tasoitus vähentää kohinaa mutta pidentää myös servo-ohjaimen reaktioaikaa</translation>
    </message>
    <message>
        <source>[MUL] Setpoint multiplier</source>
        <translation>[MUL] Asetusarvon kerroin</translation>
    </message>
    <message>
        <source>Setpoint scaling factor:
1/1=100%</source>
        <translation>Skaalauskerroin:
1/1=100%</translation>
    </message>
    <message>
        <source>[DIV] Setpoint divider</source>
        <translation>[DIV] Asetusarvon jakaja</translation>
    </message>
    <message>
        <source>[CAO] Setpoint offset nulling</source>
        <translation>[CAO] Asetusarvon nollakohdan korjaus</translation>
    </message>
    <message>
        <source>[CED] Enable direction input</source>
        <translation>[CED] Ota suuntatulo käyttöön</translation>
    </message>
    <message>
        <source>Unchecked=bidirectional</source>
        <translation>Ei valittu = kaksisuuntainen</translation>
    </message>
    <message>
        <source>Motion dynamics</source>
        <translation>Liikedynamiikka</translation>
    </message>
    <message>
        <source>[CAL] Acceleration limit</source>
        <translation>[CAL] Kiihtyvyysraja</translation>
    </message>
    <message>
        <source>[CVL] Velocity limit</source>
        <translation>[CVL] Nopeusraja</translation>
    </message>
    <message>
        <source>[CSD] Stop deceleration</source>
        <translation>[CSD] Pysäytyksen hidastuvuus</translation>
    </message>
    <message>
        <source>[CRV] Error recovery velocity</source>
        <translation>[CRV] Virheestä palautumisen nopeus</translation>
    </message>
    <message>
        <source>0 (disable recovery motion)</source>
        <translation>0 (ei palautusliikettä)</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Kotiinajo</translation>
    </message>
    <message>
        <source>[HME] Homing enabled</source>
        <translation>[HME] Kotiinajo käytössä</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Homing on external command</source>
        <translation>Ulkoisella komennolla</translation>
    </message>
    <message>
        <source>Homing on power-on</source>
        <translation>Virran kytkeytyessä</translation>
    </message>
    <message>
        <source>[HMS] Home switch polarity</source>
        <translation>[HMS] Kotikytkimen napaisuus</translation>
    </message>
    <message>
        <source>No home switch search</source>
        <translation>Ei kotikytkimen hakua</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatiivinen</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiivinen</translation>
    </message>
    <message>
        <source>[HMI] Index pulse search</source>
        <translation>[HMI] Indeksipulssin haku</translation>
    </message>
    <message>
        <source>No index pulse search</source>
        <translation>Ei indeksipulssin hakua</translation>
    </message>
    <message>
        <source>Negative direction</source>
        <translation>Negatiiviseen suuntaan</translation>
    </message>
    <message>
        <source>Positive direction</source>
        <translation>Positiiviseen suuntaan</translation>
    </message>
    <message>
        <source>[HMH] Hard stop detection threshold</source>
        <translation>[HMH] Mekaanisen vasteen tunnistusraja</translation>
    </message>
    <message>
        <source>[HMT] Motor current limit during homing</source>
        <translation>[HMT] Moottorin virtaraja kotiinajon aikana</translation>
    </message>
    <message>
        <source>[HMV] Homing velocity limit</source>
        <translation>[HMV] Kotiinajon nopeusraja</translation>
    </message>
    <message>
        <source>[HMA] Homing acceleration limit</source>
        <translation>[HMA] Kotiinajon kiihtyvyysraja</translation>
    </message>
    <message>
        <source>[HMF] Offset move after homing</source>
        <translation>[HMF] Siirtoliike kotiinajon jälkeen</translation>
    </message>
    <message>
        <source>[HFO] Full speed offset move</source>
        <translation>[HFO] Siirtoliike täydellä nopeudella</translation>
    </message>
    <message>
        <source>[HLL] Position soft low limit</source>
        <translation>[HLL] Aseman ohjelmallinen alaraja</translation>
    </message>
    <message>
        <source>[HHL] Position soft high limit</source>
        <translation>[HHL] Aseman ohjelmallinen yläraja</translation>
    </message>
    <message>
        <source>Start homing now</source>
        <translation>Aloita kotiinajo nyt</translation>
    </message>
    <message>
        <source>Abort homing</source>
        <translation>Keskeytä kotiinajo</translation>
    </message>
    <message>
        <source>Stopping &amp;&amp; braking</source>
        <translation>Pysäytys &amp;&amp; jarrutus</translation>
    </message>
    <message>
        <source>[BDD] Dynamic braking deceleration</source>
        <translation>[BDD] Dynaamisen jarrutuksen hidastuvuus</translation>
    </message>
    <message>
        <source>1=slowest, 16=fastest</source>
        <translation>1=hitain, 16=nopein</translation>
    </message>
    <message>
        <source>[BED] Mech brake engage delay</source>
        <translation>[BED] Mekaanisen jarrun sulkeutumisviive</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekuntia</translation>
    </message>
    <message>
        <source>[BER] Mech brake release delay</source>
        <translation>[BER] Mekaanisen jarrun avautumisviive</translation>
    </message>
    <message>
        <source>[BAP] Mech brake assisted phasing</source>
        <translation>[BAP] Vaiheistus mekaanisen jarrun avulla</translation>
    </message>
    <message>
        <source>Axis mechanics</source>
        <translation>Akselin mekaniikka</translation>
    </message>
    <message>
        <source>[AXT] Axis type &amp; units</source>
        <translation>[AXT] Akselin tyyppi &amp; yksiköt</translation>
    </message>
    <message>
        <source>Linear [mm]</source>
        <translation>Lineaarinen [mm]</translation>
    </message>
    <message>
        <source>Linear [µm]</source>
        <translation>Lineaarinen [µm]</translation>
    </message>
    <message>
        <source>Linear [inch]</source>
        <translation>Lineaarinen [tuuma]</translation>
    </message>
    <message>
        <source>Rotary [revolution]</source>
        <translation>Pyörivä [kierros]</translation>
    </message>
    <message>
        <source>Rotary [degrees]</source>
        <translation>Pyörivä [aste]</translation>
    </message>
    <message>
        <source>[AXS] Axis scale </source>
        <translation>[AXS] Akselin skaalaus </translation>
    </message>
    <message>
        <source>mm per motor revolution</source>
        <translation>mm moottorin kierrosta kohti</translation>
    </message>
    <message>
        <source>[AXI] Invert direction</source>
        <translation>[AXI] Käännä suunta</translation>
    </message>
    <message>
        <source>Motor parameters</source>
        <translation>Moottorin parametrit</translation>
    </message>
    <message>
        <source>[MT] Motor type</source>
        <translation>[MT] Moottorin tyyppi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Brush DC</source>
        <translation>Harjallinen DC</translation>
    </message>
    <message>
        <source>2 phase AC or BLDC</source>
        <translation>2-vaiheinen AC tai BLDC</translation>
    </message>
    <message>
        <source>3 phase AC or BLDC</source>
        <translation>3-vaiheinen AC tai BLDC</translation>
    </message>
    <message>
        <source>Stepping motor</source>
        <translation>Askelmoottori</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://wiki.quillmark.fi/wiki/Using_stepping_motor_with_VARO&quot;&gt;Stepping motor setup guide&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://wiki.quillmark.fi/wiki/Using_stepping_motor_with_VARO&quot;&gt;Askelmoottorin käyttöönotto-ohje&lt;/a&gt;</translation>
    </message>
    <message>
        <source>[MMS] Maximum speed</source>
        <translation>[MMS] Suurin pyörimisnopeus</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>r/min</translation>
    </message>
    <message>
        <source>[MPC] Pole count</source>
        <translation>[MPC] Napaluku</translation>
    </message>
    <message>
        <source>magnetic poles</source>
        <translation>magneettinapaa</translation>
    </message>
    <message>
        <source>[MCC] Continuous current limit</source>
        <translation>[MCC] Jatkuvan virran raja</translation>
    </message>
    <message>
        <source>[MMC] Peak current limit</source>
        <translation>[MMC] Huippuvirran raja</translation>
    </message>
    <message>
        <source>[MR] Coil resistance</source>
        <translation>[MR] Käämin resistanssi</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>ohmia</translation>
    </message>
    <message>
        <source>[ML] Coil inductance</source>
        <translation>[ML] Käämin induktanssi</translation>
    </message>
    <message>
        <source>Measure resistance &amp;&amp; inductance</source>
        <translation>Mittaa resistanssi &amp;&amp; induktanssi</translation>
    </message>
    <message>
        <source>[MTC] Thermal time constant</source>
        <translation>[MTC] Lämpöaikavakio</translation>
    </message>
    <message>
        <source>[MPP] Peak power limit</source>
        <translation>[MPP] Huipputehon raja</translation>
    </message>
    <message>
        <source>0 (power limit not used)</source>
        <translation>0 (tehorajaa ei käytetä)</translation>
    </message>
    <message>
        <source>Watts</source>
        <translation>wattia</translation>
    </message>
    <message>
        <source>Position feedback device</source>
        <translation>Asematakaisinkytkennän anturi</translation>
    </message>
    <message>
        <source>[FBD] Feedback device</source>
        <translation>[FBD] Takaisinkytkennän anturi</translation>
    </message>
    <message>
        <source>Quadrature encoder 1</source>
        <translation>Inkrementtienkooderi 1</translation>
    </message>
    <message>
        <source>Quadrature encoder 2</source>
        <translation>Inkrementtienkooderi 2</translation>
    </message>
    <message>
        <source>Resolver</source>
        <translation>Resolveri</translation>
    </message>
    <message>
        <source>SSI Encoder</source>
        <translation>SSI-enkooderi</translation>
    </message>
    <message>
        <source>BiSS Encoder</source>
        <translation>BiSS-enkooderi</translation>
    </message>
    <message>
        <source>SinCos Encoder 16X</source>
        <translation>SinCos-enkooderi 16X</translation>
    </message>
    <message>
        <source>SinCos Encoder 64X</source>
        <translation>SinCos-enkooderi 64X</translation>
    </message>
    <message>
        <source>SinCos Encoder 256X</source>
        <translation>SinCos-enkooderi 256X</translation>
    </message>
    <message>
        <source>[FBR] Feedback device resolution</source>
        <translation>[FBR] Anturin resoluutio</translation>
    </message>
    <message>
        <source>PPR</source>
        <translation>pulssia/kierros</translation>
    </message>
    <message>
        <source>[FBI] Invert feedback direction</source>
        <translation>[FBI] Käännä takaisinkytkennän suunta</translation>
    </message>
    <message>
        <source>[FBH] Hall sensors</source>
        <translation>[FBH] Hall-anturit</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Enabled (non-inverted)</source>
        <translation>Käytössä (ei käännetty)</translation>
    </message>
    <message>
        <source>Enabled (inverted)</source>
        <translation>Käytössä (käännetty)</translation>
    </message>
    <message>
        <source>Velocity feedback device</source>
        <translation>Nopeustakaisinkytkennän anturi</translation>
    </message>
    <message>
        <source>[FB2D] Feedback device</source>
        <translation>[FB2D] Takaisinkytkennän anturi</translation>
    </message>
    <message>
        <source>Same as position feedback device</source>
        <translation>Sama kuin asematakaisinkytkennän anturi</translation>
    </message>
    <message>
        <source>[FB2R] Feedback device resolution</source>
        <translation>[FB2R] Anturin resoluutio</translation>
    </message>
    <message>
        <source>[FB2I] Invert feedback direction</source>
        <translation>[FB2I] Käännä takaisinkytkennän suunta</translation>
    </message>
    <message>
        <source>Torque controller</source>
        <translation>Momenttisäädin</translation>
    </message>
    <message>
        <source>[TBW] Torque bandwidth limit</source>
        <translation>[TBW] Momenttisäätimen kaistanleveysraja</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Rajoittamaton</translation>
    </message>
    <message>
        <source>Velocity controller gains</source>
        <translation>Nopeussäätimen vahvistukset</translation>
    </message>
    <message>
        <source>[KVP] Velocity P gain</source>
        <translation>[KVP] Nopeuden P-vahvistus</translation>
    </message>
    <message>
        <source>[KVI] Velocity I gain</source>
        <translation>[KVI] Nopeuden I-vahvistus</translation>
    </message>
    <message>
        <source>[VFF] Velocity feed-forward gain</source>
        <translation>[VFF] Nopeuden myötäkytkentävahvistus</translation>
    </message>
    <message>
        <source>[AFF] Acceleration feed-forward gain</source>
        <translation>[AFF] Kiihtyvyyden myötäkytkentävahvistus</translation>
    </message>
    <message>
        <source>Position controller gains</source>
        <translation>Asemasäätimen vahvistukset</translation>
    </message>
    <message>
        <source>[KPP] Position P gain</source>
        <translation>[KPP] Aseman P-vahvistus</translation>
    </message>
    <message>
        <source>[AD] Anti-dither</source>
        <translation>[AD] Värinänesto</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Hyvin pieni</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Pieni</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Suuri</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Hyvin suuri</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Suurin</translation>
    </message>
    <message>
        <source>[PFF] Position feed-forward gain (%)</source>
        <translation>[PFF] Aseman myötäkytkentävahvistus (%)</translation>
    </message>
    <message>
        <source>Torque notch &amp;&amp; peaking filter</source>
        <translation>Momentin lovi- &amp;&amp; korostussuodin</translation>
    </message>
    <message>
        <source>[NFF] Center frequency (set minimum to disable)</source>
        <translation>[NFF] Keskitaajuus (pienin arvo = pois)</translation>
    </message>
    <message>
        <source>Filter disabled</source>
        <translation>Suodin pois</translation>
    </message>
    <message>
        <source>[NFA] Attenuation (set minimum for notch filter)</source>
        <translation>[NFA] Vaimennus (pienin arvo = lovisuodin)</translation>
    </message>
    <message>
        <source>Infinite (notch filter)</source>
        <translation>Ääretön (lovisuodin)</translation>
    </message>
    <message>
        <source>[NFQ] Q factor</source>
        <translation>[NFQ] Hyvyysluku (Q)</translation>
    </message>
    <message>
        <source>Torque mode effects</source>
        <translation>Momenttisäädön vaikutukset</translation>
    </message>
    <message>
        <source>[TED] Damping effect</source>
        <translation>[TED] Vaimennusvaikutus</translation>
    </message>
    <message>
        <source>[TEF] Friction effect</source>
        <translation>[TEF] Kitkavaikutus</translation>
    </message>
    <message>
        <source>[TEI] Inertia effect</source>
        <translation>[TEI] Hitausvaikutus</translation>
    </message>
    <message>
        <source>Motor torque cogging &amp;&amp; ripple compensation</source>
        <translation>Moottorin hammasmomentin &amp;&amp; momenttiaaltoilun kompensointi</translation>
    </message>
    <message>
        <source>[TRF1] Cogging compensation function</source>
        <translation>[TRF1] Hammasmomentin kompensointifunktio</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Vakio</translation>
    </message>
    <message>
        <source>[TRA1] Cogging compensation current</source>
        <translation>[TRA1] Hammasmomentin kompensointivirta</translation>
    </message>
    <message>
        <source>[TRF2] Torque ripple compensation function</source>
        <translation>[TRF2] Momenttiaaltoilun kompensointifunktio</translation>
    </message>
    <message>
        <source>[TRA2] Torque ripple compensation amplitude</source>
        <translation>[TRA2] Momenttiaaltoilun kompensoinnin amplitudi</translation>
    </message>
    <message>
        <source>Displaying advanced parameters. If unsure, leave them disabled or zero. These parameters should be configured after all other parameters have been properly set.</source>
        <translation>Lisäparametrit näytetään. Jos olet epävarma, jätä ne pois käytöstä tai nollaan. Nämä parametrit tulee asettaa vasta, kun kaikki muut parametrit on asetettu oikein.</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Näytä lisäasetukset</translation>
    </message>
    <message>
        <source>Drive fault limits</source>
        <translation>Servo-ohjaimen vikarajat</translation>
    </message>
    <message>
        <source>[FOC] Over current tolerance</source>
        <translation>[FOC] Ylivirtatoleranssi</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Pienin</translation>
    </message>
    <message>
        <source>[FOV] Over voltage fault threshold</source>
        <translation>[FOV] Ylijännitevian raja</translation>
    </message>
    <message>
        <source>DC Volts </source>
        <translation>V DC </translation>
    </message>
    <message>
        <source>[FUV] Under voltage fault threshold</source>
        <translation>[FUV] Alijännitevian raja</translation>
    </message>
    <message>
        <source>DC Volts</source>
        <translation>V DC</translation>
    </message>
    <message>
        <source>Goal deviation faults</source>
        <translation>Tavoitepoikkeaman viat</translation>
    </message>
    <message>
        <source>[FFT] Goal faults filter time</source>
        <translation>[FFT] Tavoitepoikkeamavikojen suodatusaika</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekuntia</translation>
    </message>
    <message>
        <source>[FPT] Position tracking error threshold</source>
        <translation>[FPT] Aseman seurantavirheen raja</translation>
    </message>
    <message>
        <source>[FVT] Velocity tracking error threshold</source>
        <translation>[FVT] Nopeuden seurantavirheen raja</translation>
    </message>
    <message>
        <source>[FEV] Over speed fault</source>
        <translation>[FEV] Ylinopeusvika</translation>
    </message>
    <message>
        <source>[FMO] Motion fault threshold</source>
        <translation>[FMO] Liikevian raja</translation>
    </message>
    <message>
        <source>0 (disabled)</source>
        <translation>0 (ei käytössä)</translation>
    </message>
    <message>
        <source>[LSF] Limit switch function</source>
        <translation>[LSF] Rajakytkimien toiminto</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ei toimintoa</translation>
    </message>
    <message>
        <source>Disable torque</source>
        <translation>Kytke momentti pois</translation>
    </message>
    <message>
        <source>Fault stop</source>
        <translation>Vikapysäytys</translation>
    </message>
    <message>
        <source>Servo stop</source>
        <translation>Servopysäytys</translation>
    </message>
    <message>
        <source>Test stimulus generation</source>
        <translation>Testiherätteen tuotto</translation>
    </message>
    <message>
        <source>[TSP1] Target setpoint 1</source>
        <translation>[TSP1] Tavoiteasetusarvo 1</translation>
    </message>
    <message>
        <source>[TSD1] Delay 1</source>
        <translation>[TSD1] Viive 1</translation>
    </message>
    <message>
        <source>[TSP2] Target setpoint 2</source>
        <translation>[TSP2] Tavoiteasetusarvo 2</translation>
    </message>
    <message>
        <source>[TSD2] Delay 2</source>
        <translation>[TSD2] Viive 2</translation>
    </message>
    <message>
        <source>[TSE] Enable test stimulus</source>
        <translation>[TSE] Ota testiheräte käyttöön</translation>
    </message>
    <message>
        <source>Stimulus presets</source>
        <translation>Herätteen esiasetukset</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Nykäysajo</translation>
    </message>
    <message>
        <source>Absolute set TSP1</source>
        <translation>Absoluuttisesti TSP1:een</translation>
    </message>
    <message>
        <source>Shortcut Alt+1</source>
        <translation>Pikanäppäin Alt+1</translation>
    </message>
    <message>
        <source>Absolute set TSP2</source>
        <translation>Absoluuttisesti TSP2:een</translation>
    </message>
    <message>
        <source>Shortcut Alt+2</source>
        <translation>Pikanäppäin Alt+2</translation>
    </message>
    <message>
        <source>Increment by TSP1</source>
        <translation>Lisää TSP1:n verran</translation>
    </message>
    <message>
        <source>Shortcut Alt+3</source>
        <translation>Pikanäppäin Alt+3</translation>
    </message>
    <message>
        <source>Increment by TSP2</source>
        <translation>Lisää TSP2:n verran</translation>
    </message>
    <message>
        <source>Shortcut Alt+4</source>
        <translation>Pikanäppäin Alt+4</translation>
    </message>
    <message>
        <source>Set zero setpoint</source>
        <translation>Aseta asetusarvo nollaan</translation>
    </message>
    <message>
        <source>Shortcut Alt+0</source>
        <translation>Pikanäppäin Alt+0</translation>
    </message>
    <message>
        <source>Setpoint now: 0</source>
        <translation>Asetusarvo nyt: 0</translation>
    </message>
    <message>
        <source>Scope capture</source>
        <translation>Skooppikaappaus</translation>
    </message>
    <message>
        <source>Signals to capture</source>
        <translation>Kaapattavat signaalit</translation>
    </message>
    <message>
        <source>Torque setpoint [A]</source>
        <translation>Momentin asetusarvo [A]</translation>
    </message>
    <message>
        <source>Torque achieved [A]</source>
        <translation>Momentin oloarvo [A]</translation>
    </message>
    <message>
        <source>Velocity setpoint</source>
        <translation>Nopeuden asetusarvo</translation>
    </message>
    <message>
        <source>Velocity achieved</source>
        <translation>Nopeuden oloarvo</translation>
    </message>
    <message>
        <source>Position setpoint</source>
        <translation>Aseman asetusarvo</translation>
    </message>
    <message>
        <source>Position achieved</source>
        <translation>Aseman oloarvo</translation>
    </message>
    <message>
        <source>Tracking error</source>
        <translation>Seurantavirhe</translation>
    </message>
    <message>
        <source>Output voltage [%]</source>
        <translation>Lähtöjännite [%]</translation>
    </message>
    <message>
        <source>HV bus voltage [VDC]</source>
        <translation>Välipiirin jännite [VDC]</translation>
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
        <translation>Vuovirta</translation>
    </message>
    <message>
        <source>Flux voltage</source>
        <translation>Vuojännite</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Näytteenottotaajuus</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Liipaisu</translation>
    </message>
    <message>
        <source>Capture instantly</source>
        <translation>Kaappaa heti</translation>
    </message>
    <message>
        <source>Capture on Apply</source>
        <translation>Kaappaa ohjaimeen vietäessä</translation>
    </message>
    <message>
        <source>Capture on fault</source>
        <translation>Kaappaa vian sattuessa</translation>
    </message>
    <message>
        <source>Capture on setpoint change</source>
        <translation>Kaappaa asetusarvon muuttuessa</translation>
    </message>
    <message>
        <source>Capture on setpoint change in positive direction</source>
        <translation>Kaappaa asetusarvon kasvaessa</translation>
    </message>
    <message>
        <source>Continuously repeating capture</source>
        <translation>Jatkuvasti toistuva kaappaus</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Aloita kaappaus</translation>
    </message>
    <message>
        <source>Shortcut Alt+S</source>
        <translation>Pikanäppäin Alt+S</translation>
    </message>
    <message>
        <source>Device state</source>
        <translation>Laitteen tila</translation>
    </message>
    <message>
        <source>No connection, no data</source>
        <translation>Ei yhteyttä, ei tietoja</translation>
    </message>
    <message>
        <source>Copy device state to clipboard</source>
        <translation>Kopioi laitteen tila leikepöydälle</translation>
    </message>
    <message>
        <source>&amp;Clear drive faults [Alt+R]</source>
        <translation>&amp;Kuittaa viat [Alt+R]</translation>
    </message>
    <message>
        <source>Apply [Alt+A]</source>
        <translation>Vie ohjaimeen [Alt+A]</translation>
    </message>
    <message>
        <source>Auto apply</source>
        <translation>Vie automaattisesti</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The online user guide could not be loaded: showing the offline copy. The latest guide is at &lt;a href=&quot;%DOCUMENTATION_SITE/wiki&quot;&gt;%DOCUMENTATION_SITE/wiki&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verkossa olevaa käyttöohjetta ei voitu ladata: näytetään paikallinen kopio. Uusin käyttöohje on osoitteessa &lt;a href=&quot;%DOCUMENTATION_SITE/wiki&quot;&gt;%DOCUMENTATION_SITE/wiki&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>Parameter overrides</source>
        <translation>Parametrien ylikirjoitus</translation>
    </message>
    <message>
        <source>Stepping motor setup guide</source>
        <translation>Askelmoottorin käyttöönotto-ohje</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ei yhteyttä</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Tallenna PDF-tiedostona</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drive needs to be restarted to continue operation. You may restart manually from the Connect tab.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servo-ohjain on käynnistettävä uudelleen, jotta se voi jatkaa toimintaa. Voit käynnistää sen uudelleen käsin Yhdistä-sivulta.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Apply settings (parameters changed)</source>
        <translation>Vie asetukset ohjaimeen (parametreja muutettu)</translation>
    </message>
    <message>
        <source>Apply settings [Alt+A]</source>
        <translation>Vie asetukset ohjaimeen [Alt+A]</translation>
    </message>
    <message>
        <source>Welcome to Vorlane servo drive configuration software!&lt;h3&gt;Important safety information&lt;/h3&gt;Operating a servo drive requires knowledge of its electrical and mechanical hazards. Only persons with sufficient electrical and machinery safety skills may install and commission the devices configured with this software.&lt;br&gt;&lt;br&gt;Quillmark is not responsible for any damage caused by improper installation or use.&lt;h3&gt;Limited warranty and liability&lt;/h3&gt;Quillmark is not liable for any damage or losses caused directly or indirectly by its products. The user is responsible for the safety of the complete system.&lt;br&gt;&lt;br&gt;The warranty covers the products only.&lt;br&gt;&lt;br&gt;</source>
        <translation>Tervetuloa käyttämään Vorlanea, servo-ohjainten määritysohjelmistoa!&lt;h3&gt;Tärkeitä turvallisuustietoja&lt;/h3&gt;Servo-ohjaimen käyttö edellyttää sen sähköisten ja mekaanisten vaarojen tuntemista. Tällä ohjelmistolla määritettyjä laitteita saavat asentaa ja ottaa käyttöön vain henkilöt, joilla on riittävä sähkö- ja koneturvallisuusosaaminen.&lt;br&gt;&lt;br&gt;Quillmark ei vastaa vahingoista, jotka aiheutuvat virheellisestä asennuksesta tai käytöstä.&lt;h3&gt;Rajoitettu takuu ja vastuu&lt;/h3&gt;Quillmark ei vastaa vahingoista tai menetyksistä, jotka sen tuotteet aiheuttavat suoraan tai välillisesti. Käyttäjä vastaa koko järjestelmän turvallisuudesta.&lt;br&gt;&lt;br&gt;Takuu koskee vain tuotteita.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>By clicking &lt;i&gt;I Agree&lt;/i&gt; you are agreeing these terms and conditions.</source>
        <translation>Valitsemalla &lt;i&gt;Hyväksyn&lt;/i&gt; hyväksyt nämä ehdot.</translation>
    </message>
    <message>
        <source>This software will exit as Disagree button was clicked. You may contact Quillmark Oy to obtain customized agreement.</source>
        <translation>Ohjelmisto sulkeutuu, koska valitsit Hylkään. Voit pyytää Quillmark Oy:ltä mukautetun sopimuksen.</translation>
    </message>
    <message>
        <source>Homing hard stop threshold [HMH] is near or above position tracking error threshold [FPT]. This means that tracking error fault might occur before hard stop detection. Recommendation: reduce HMH or increase FPT.</source>
        <translation>Kotiinajon mekaanisen vasteen tunnistusraja [HMH] on lähellä aseman seurantavirheen rajaa [FPT] tai sen yli. Seurantavirhevika voi siksi laueta ennen kuin vaste tunnistetaan. Suositus: pienennä HMH:ta tai suurenna FPT:tä.</translation>
    </message>
    <message>
        <source>Over speed fault threshold [FEV] is near or less than Velocity limit [CVL]. This means that over speed fault might occur during normal operation. Recommendation: reduce CVL or increase FEV.</source>
        <translation>Ylinopeusvian raja [FEV] on lähellä nopeusrajaa [CVL] tai sen alle. Ylinopeusvika voi siksi laueta normaalissa käytössä. Suositus: pienennä CVL:ää tai suurenna FEV:tä.</translation>
    </message>
    <message>
        <source>Stable operation of homing function requires proper tuning of Position control mode as well. Make sure that position control mode is well behaving before attempt homing in the selected control mode.</source>
        <translation>Kotiinajon vakaa toiminta edellyttää, että myös asemasäätö on viritetty kunnolla. Varmista, että asemasäätö toimii hyvin, ennen kuin yrität kotiinajoa valitulla säätötavalla.</translation>
    </message>
    <message>
        <source>Parameter sanity check warnings:&lt;ul&gt;</source>
        <translation>Parametrien tarkistuksen varoitukset:&lt;ul&gt;</translation>
    </message>
    <message>
        <source>Some paramets have been changed since last Apply. Changed settings won&apos;t take effect before Apply.</source>
        <translation>Parametreja on muutettu sen jälkeen, kun asetukset vietiin viimeksi ohjaimeen. Muutetut asetukset tulevat voimaan vasta, kun ne viedään ohjaimeen.</translation>
    </message>
    <message>
        <source>Do you wish to apply changes to drive now?</source>
        <translation>Haluatko viedä muutokset servo-ohjaimeen nyt?</translation>
    </message>
    <message>
        <source>Do you wish to apply changes to drive now? You may also choose Abort to go back.</source>
        <translation>Haluatko viedä muutokset servo-ohjaimeen nyt? Voit myös palata takaisin valitsemalla Keskeytä.</translation>
    </message>
    <message>
        <source>Some paramets have been changed since last Save to drive. Last changes will be lost on drive power-off if not saved.</source>
        <translation>Parametreja on muutettu edellisen servo-ohjaimeen tallennuksen jälkeen. Viimeisimmät muutokset menetetään, kun servo-ohjaimen virta katkaistaan, jos niitä ei tallenneta.</translation>
    </message>
    <message>
        <source>Do you wish to save active settings to drive now? You may also choose Abort to go back.</source>
        <translation>Haluatko tallentaa voimassa olevat asetukset servo-ohjaimeen nyt? Voit myös palata takaisin valitsemalla Keskeytä.</translation>
    </message>
    <message>
        <source>Some recently changed parameters or faults require drive restart (Permanent stop state is on). If this repeats, check parameters and device status page.</source>
        <translation>Äskettäin muutetut parametrit tai viat vaativat servo-ohjaimen uudelleenkäynnistyksen (pysyvä pysäytystila on päällä). Jos tämä toistuu, tarkista parametrit ja laitteen tila -sivu.</translation>
    </message>
    <message>
        <source>Do you wish to restart device now?</source>
        <translation>Haluatko käynnistää laitteen uudelleen nyt?</translation>
    </message>
    <message>
        <source>Searching devices...</source>
        <translation>Etsitään laitteita...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose device to connect. Device doesn&apos;t appear? See &lt;a href=&quot;%1/wiki/Device_connection_troubleshooting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0057ae;&quot;&gt;troubleshooting&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valitse laite, johon yhdistetään. Eikö laite näy? Katso &lt;a href=&quot;%1/wiki/Device_connection_troubleshooting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0057ae;&quot;&gt;vianetsintä&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open firmware file</source>
        <translation>Avaa laiteohjelmistotiedosto</translation>
    </message>
    <message>
        <source>Firmware file (*.qmf)</source>
        <translation>Laiteohjelmistotiedosto (*.qmf)</translation>
    </message>
    <message>
        <source>Restarting device</source>
        <translation>Laitetta käynnistetään uudelleen</translation>
    </message>
    <message>
        <source>Loading of online documentation Wiki failed (no internet?), displaying an offline copy. It is advised to check out latest documentation at &lt;a&gt;</source>
        <translation>Verkkodokumentaation (wiki) lataus epäonnistui (ei internet-yhteyttä?), joten näytetään paikallinen kopio. Uusin dokumentaatio kannattaa tarkistaa osoitteesta &lt;a&gt;</translation>
    </message>
    <message>
        <source>Exchanges with the drive per second, the median time from request to reply over the last few seconds, and the exchanges without a good reply since connecting. Failed exchanges point at the line: termination, grounding, cable length.</source>
        <translation>Viestinvaihdot servo-ohjaimen kanssa sekunnissa, pyynnön ja vastauksen välisen ajan mediaani muutaman viime sekunnin ajalta sekä viestinvaihdot ilman kelvollista vastausta yhdistämisen jälkeen. Epäonnistuneet viestinvaihdot viittaavat linjaan: päättämiseen, maadoitukseen tai kaapelin pituuteen.</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Yhteys: %1</translation>
    </message>
    <message>
        <source>Save graphs to file</source>
        <translation>Tallenna kuvaajat tiedostoon</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png);;Raw data as text file (*.csv)</source>
        <translation>Portable Network Graphics (*.png);;Raakadata tekstitiedostona (*.csv)</translation>
    </message>
    <message>
        <source>Nothing was saved: the file name must end in .png (picture) or .csv (data).</source>
        <translation>Mitään ei tallennettu: tiedostonimen on päätyttävä .png (kuva) tai .csv (data).</translation>
    </message>
    <message>
        <source>Setpoint now: </source>
        <translation>Asetusarvo nyt: </translation>
    </message>
    <message>
        <source>Drive control mode changed to position control </source>
        <translation>Servo-ohjaimen säätötavaksi vaihtui asemasäätö </translation>
    </message>
    <message>
        <source>Current position is %1, thus using setpoint commands may cause unexpected motion. Do you want to reset position feedback and setpoint values to zero?</source>
        <translation>Nykyinen asema on %1, joten asetusarvokomennot voivat aiheuttaa odottamattoman liikkeen. Haluatko nollata aseman oloarvon ja asetusarvon?</translation>
    </message>
    <message>
        <source>no mode</source>
        <translation>ei säätötapaa</translation>
    </message>
    <message>
        <source>Setpoint scaling factor:
%1/%2=%3%</source>
        <translation>Skaalauskerroin:
%1/%2=%3%</translation>
    </message>
    <message>
        <source>%1 per motor revolution</source>
        <translation>%1 moottorin kierrosta kohti</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Piilota lisäasetukset</translation>
    </message>
    <message>
        <source>Using SinCos encoder</source>
        <translation>SinCos-enkooderin käyttö</translation>
    </message>
    <message>
        <source>Using resolver</source>
        <translation>Resolverin käyttö</translation>
    </message>
    <message>
        <source>Open settings file</source>
        <translation>Avaa asetustiedosto</translation>
    </message>
    <message>
        <source>Drive settings (*.drc)</source>
        <translation>Servo-ohjaimen asetukset (*.drc)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Kieli:</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Hylkään</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Hyväksyn</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Continue without applying</source>
        <translation>Jatka viemättä ohjaimeen</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>Vie asetukset ohjaimeen</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Hylkää muutokset</translation>
    </message>
    <message>
        <source>Save to drive now</source>
        <translation>Tallenna servo-ohjaimeen nyt</translation>
    </message>
    <message>
        <source>Don&apos;t restart</source>
        <translation>Älä käynnistä uudelleen</translation>
    </message>
    <message>
        <source>Restart drive now</source>
        <translation>Käynnistä servo-ohjain uudelleen nyt</translation>
    </message>
    <message>
        <source>This info updated only after Connect</source>
        <translation>Tieto päivittyy vasta yhdistämisen jälkeen</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Järjestelmän kieli</translation>
    </message>
    <message>
        <source>Vorlane shows the new language when it is started again.</source>
        <translation>Vorlane näkyy uudella kielellä, kun se käynnistetään uudelleen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; operating Pelton under 70 VDC may reduce it&apos;s short circuit protection sensitivity making it vulnerable to permanent hardware damage in the case of short circuit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Varoitus:&lt;/b&gt; Peltonin käyttö alle 70 VDC:n jännitteellä voi heikentää sen oikosulkusuojauksen herkkyyttä, jolloin oikosulku voi vaurioittaa laitteistoa pysyvästi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Warning:&lt;/b&gt; operating Varo under 20 VDC may reduce it&apos;s short circuit protection sensitivity making it vulnerable to permanent hardware damage in the case of short circuit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Varoitus:&lt;/b&gt; Varon käyttö alle 20 VDC:n jännitteellä voi heikentää sen oikosulkusuojauksen herkkyyttä, jolloin oikosulku voi vaurioittaa laitteistoa pysyvästi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don&apos;t reset</source>
        <translation>Älä nollaa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Never reset</source>
        <translation>Älä nollaa koskaan</translation>
    </message>
    <message>
        <source>Always reset</source>
        <translation>Nollaa aina</translation>
    </message>
    <message>
        <source>See guide &lt;a href=&quot;%1/wiki/%2&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Katso ohje &lt;a href=&quot;%1/wiki/%2&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Parameter override</source>
        <translation>Parametrin ylikirjoitus</translation>
    </message>
    <message>
        <source>Drive address %1 is %2.

An override writes it at every apply, and the drive acts on it each time. Use address %1 as an override?</source>
        <translation>Servo-ohjaimen rekisteri %1 on %2.

Ylikirjoitus kirjoittaa sen aina, kun asetukset viedään ohjaimeen, ja servo-ohjain toimii sen mukaan joka kerta. Käytetäänkö rekisteriä %1 ylikirjoituksena?</translation>
    </message>
    <message>
        <source>Compare with file…</source>
        <translation>Vertaa tiedostoon…</translation>
    </message>
    <message>
        <source>List what a settings file would change on the pages, before anything is loaded</source>
        <translation>Näytä, mitä asetustiedosto muuttaisi sivuilla, ennen kuin mitään ladataan</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historia…</translation>
    </message>
    <message>
        <source>Changes of the faults and stop conditions seen on this connection</source>
        <translation>Tällä yhteydellä havaitut vikojen ja pysäytysehtojen muutokset</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Kirjaa…</translation>
    </message>
    <message>
        <source>Record every status poll to a CSV file while connected</source>
        <translation>Kirjaa jokainen tilakysely CSV-tiedostoon yhteyden aikana</translation>
    </message>
    <message>
        <source>Compare with settings file</source>
        <translation>Vertaa asetustiedostoon</translation>
    </message>
    <message>
        <source>Record readings to file</source>
        <translation>Kirjaa lukemat tiedostoon</translation>
    </message>
    <message>
        <source>Semicolon-separated values (*.csv)</source>
        <translation>Puolipisteellä erotetut arvot (*.csv)</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Lopeta kirjaus</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Kirjataan tiedostoon %1</translation>
    </message>
    <message>
        <source>Override %1: drive address %2, %3.</source>
        <translation>Ylikirjoitus %1: servo-ohjaimen parametriosoite %2, %3.</translation>
    </message>
    <message>
        <source>The drive holds parameter overrides that make it act:
%1</source>
        <translation>Servo-ohjaimeen on tallennettu parametrien ylikirjoituksia, jotka käynnistävät sen toimintoja:
%1</translation>
    </message>
    <message>
        <source>An apply writes every override, and the drive acts on it each time. Apply without them (their addresses are written as 0), apply with them, or cancel the apply?</source>
        <translation>Jokainen vienti ohjaimeen kirjoittaa kaikki ylikirjoitukset, ja servo-ohjain toimii niiden mukaan joka kerta. Viedäänkö ohjaimeen ilman niitä (niiden parametriosoitteiksi kirjoitetaan 0), niiden kanssa, vai perutaanko vienti?</translation>
    </message>
    <message>
        <source>Apply without them</source>
        <translation>Vie ohjaimeen ilman niitä</translation>
    </message>
    <message>
        <source>Apply with them</source>
        <translation>Vie ohjaimeen niiden kanssa</translation>
    </message>
    <message>
        <source>Every drive on the bus</source>
        <translation>Kaikki väylän servo-ohjaimet</translation>
    </message>
    <message>
        <source>Back up all drives…</source>
        <translation>Varmuuskopioi kaikki ohjaimet…</translation>
    </message>
    <message>
        <source>Save the settings of every drive the last scan found into a new folder, with a manifest of which drive each file came from</source>
        <translation>Tallenna jokaisen viimeisimmän haun löytämän ohjaimen asetukset uuteen kansioon, luettelon kanssa siitä, mistä ohjaimesta kukin tiedosto on</translation>
    </message>
    <message>
        <source>Compare all with backup…</source>
        <translation>Vertaa kaikkia varmuuskopioon…</translation>
    </message>
    <message>
        <source>Compare every drive with a machine backup: what loading its file would change, and the drives missing, added or replaced</source>
        <translation>Vertaa jokaista ohjainta koneen varmuuskopioon: mitä sen tiedoston lataaminen muuttaisi, sekä puuttuvat, lisätyt ja vaihdetut ohjaimet</translation>
    </message>
    <message>
        <source>Restore all from backup…</source>
        <translation>Palauta kaikki varmuuskopiosta…</translation>
    </message>
    <message>
        <source>Restore every file of a machine backup into its drive once every drive and file has passed its checks</source>
        <translation>Palauta koneen varmuuskopion jokainen tiedosto omaan ohjaimeensa, kun jokainen ohjain ja tiedosto on läpäissyt tarkistukset</translation>
    </message>
    <message>
        <source>Bus overview</source>
        <translation>Väylän yleiskuva</translation>
    </message>
    <message>
        <source>Every drive of the last scan with its state, faults and readings, read in turn</source>
        <translation>Viimeisimmän haun jokainen ohjain tiloineen, vikoineen ja mittauksineen, luettuna vuorollaan</translation>
    </message>
    <message>
        <source>Scan the bus first: Connect to drive lists its drives</source>
        <translation>Hae väylä ensin: Yhdistä servo-ohjaimeen luettelee sen ohjaimet</translation>
    </message>
    <message>
        <source>Back up all drives into a new folder</source>
        <translation>Varmuuskopioi kaikki ohjaimet uuteen kansioon</translation>
    </message>
    <message>
        <source>Back up all drives</source>
        <translation>Varmuuskopioi kaikki ohjaimet</translation>
    </message>
    <message>
        <source>%1 holds an earlier machine backup. Replace it with the new one?</source>
        <translation>%1 sisältää aiemman koneen varmuuskopion. Korvataanko se uudella?</translation>
    </message>
    <message>
        <source>Saving the settings of every drive on %1 into %2…</source>
        <translation>Tallennetaan portin %1 jokaisen ohjaimen asetukset kansioon %2…</translation>
    </message>
    <message>
        <source>Every drive was saved into %1, with machine.json.</source>
        <translation>Jokainen ohjain tallennettiin kansioon %1, mukana machine.json.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved.</source>
        <translation>%1 Mitään ei tallennettu.</translation>
    </message>
    <message>
        <source>Compare all drives with a machine backup</source>
        <translation>Vertaa kaikkia ohjaimia koneen varmuuskopioon</translation>
    </message>
    <message>
        <source>Compare all with backup</source>
        <translation>Vertaa kaikkia varmuuskopioon</translation>
    </message>
    <message>
        <source>Comparing every drive on %1 with %2…</source>
        <translation>Verrataan portin %1 jokaista ohjainta kopioon %2…</translation>
    </message>
    <message>
        <source>Every drive is the same as the backup.</source>
        <translation>Jokainen ohjain on sama kuin varmuuskopiossa.</translation>
    </message>
    <message numerus="yes">
        <source>%n drive(s) differ from the backup. Nothing was written to any drive; double-click a drive that was compared to see its settings against its file.</source>
        <translation>
            <numerusform>%n ohjain poikkeaa varmuuskopiosta. Mihinkään ohjaimeen ei kirjoitettu; kaksoisnapsauta verrattua ohjainta nähdäksesi sen asetukset tiedoston rinnalla.</numerusform>
            <numerusform>%n ohjainta poikkeaa varmuuskopiosta. Mihinkään ohjaimeen ei kirjoitettu; kaksoisnapsauta verrattua ohjainta nähdäksesi sen asetukset tiedoston rinnalla.</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the backup, left alone</source>
        <translation>ei varmuuskopiossa, jätetty ennalleen</translation>
    </message>
    <message>
        <source>%1 Nothing was written to any drive.</source>
        <translation>%1 Mihinkään ohjaimeen ei kirjoitettu.</translation>
    </message>
    <message>
        <source>Every drive and file passed its checks. Nothing has been written yet.</source>
        <translation>Jokainen ohjain ja tiedosto läpäisi tarkistukset. Mitään ei ole vielä kirjoitettu.</translation>
    </message>
    <message numerus="yes">
        <source>The other drives passed their checks, but %n drive(s) were replaced: their files are restored only when you say so. Nothing has been written yet.</source>
        <translation>
            <numerusform>Muut ohjaimet läpäisivät tarkistukset, mutta %n ohjain on vaihdettu: sen tiedosto palautetaan vain pyynnöstäsi. Mitään ei ole vielä kirjoitettu.</numerusform>
            <numerusform>Muut ohjaimet läpäisivät tarkistukset, mutta %n ohjainta on vaihdettu: niiden tiedostot palautetaan vain pyynnöstäsi. Mitään ei ole vielä kirjoitettu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every drive and file passed its checks. Nothing was written to any drive.</source>
        <translation>Kaikki ohjaimet ja tiedostot eivät läpäisseet tarkistuksia. Mihinkään ohjaimeen ei kirjoitettu.</translation>
    </message>
    <message>
        <source>Restore all drives from a machine backup</source>
        <translation>Palauta kaikki ohjaimet koneen varmuuskopiosta</translation>
    </message>
    <message>
        <source>Restore all from backup</source>
        <translation>Palauta kaikki varmuuskopiosta</translation>
    </message>
    <message>
        <source>Checking every drive and file of %1 before anything is written…</source>
        <translation>Tarkistetaan kopion %1 jokainen ohjain ja tiedosto ennen kuin mitään kirjoitetaan…</translation>
    </message>
    <message>
        <source>Restore all drives</source>
        <translation>Palauta kaikki ohjaimet</translation>
    </message>
    <message>
        <source>Restore, the replaced drives included</source>
        <translation>Palauta, vaihdetut ohjaimet mukaan lukien</translation>
    </message>
    <message>
        <source>Store the parameters in each drive&apos;s non-volatile memory</source>
        <translation>Tallenna parametrit jokaisen ohjaimen pysyvään muistiin</translation>
    </message>
    <message>
        <source>Restoring every drive from %1…</source>
        <translation>Palautetaan jokainen ohjain kopiosta %1…</translation>
    </message>
    <message>
        <source>runs its bootloader, not in the backup, left alone</source>
        <translation>käynnistyslataimessa, ei varmuuskopiossa, jätetty ennalleen</translation>
    </message>
    <message numerus="yes">
        <source>Recording readings to %1 stopped when the connection ended, after %n row(s). Connect the same drive again to go on recording into the same file.</source>
        <translation>
            <numerusform>Lukemien kirjaus tiedostoon %1 pysähtyi yhteyden katketessa, %n rivin jälkeen. Yhdistä sama servo-ohjain uudelleen, niin kirjaus jatkuu samaan tiedostoon.</numerusform>
            <numerusform>Lukemien kirjaus tiedostoon %1 pysähtyi yhteyden katketessa, %n rivin jälkeen. Yhdistä sama servo-ohjain uudelleen, niin kirjaus jatkuu samaan tiedostoon.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record readings</source>
        <translation>Lukemien kirjaus</translation>
    </message>
    <message>
        <source>Go on recording readings into %1?</source>
        <translation>Jatketaanko lukemien kirjausta tiedostoon %1?</translation>
    </message>
    <message>
        <source>The record stopped when the connection to this drive ended. Its rows are kept; the new rows follow them.</source>
        <translation>Kirjaus pysähtyi, kun yhteys tähän servo-ohjaimeen katkesi. Sen rivit säilyvät; uudet rivit tulevat niiden perään.</translation>
    </message>
    <message>
        <source>Parameter transfer</source>
        <translation>Parametrien siirto</translation>
    </message>
    <message>
        <source>How many parameters one exchange with the drive reads or writes. Automatic: several where the adapter adds a fixed delay to every exchange (a USB bridge&apos;s latency timer), one per exchange on any other line.</source>
        <translation>Kuinka monta parametria yksi viestinvaihto servo-ohjaimen kanssa lukee tai kirjoittaa. Automaattinen: useita, kun sovitin lisää jokaiseen viestinvaihtoon kiinteän viiveen (USB-sillan viiveajastin), muulla linjalla yksi kerrallaan.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Several per exchange</source>
        <translation>Useita kerrallaan</translation>
    </message>
    <message>
        <source>One per exchange</source>
        <translation>Yksi kerrallaan</translation>
    </message>
    <message>
        <source>Readings over time</source>
        <translation>Lukemien kuvaaja</translation>
    </message>
    <message>
        <source>Show or hide the chart of readings over time</source>
        <translation>Näytä tai piilota lukemien kuvaaja</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, sarjanumero %2</translation>
    </message>
    <message>
        <source>Tunes the velocity or position loop by measuring step responses of the test stimulus; the motor moves</source>
        <translation>Virittää nopeus- tai asemasäätöpiirin testiherätteen mitattujen askelvasteiden perusteella; moottori liikkuu</translation>
    </message>
    <message>
        <source>Tuning assistant…</source>
        <translation>Viritysavustaja…</translation>
    </message>
    <message>
        <source>No drive is connected.</source>
        <translation>Servo-ohjainta ei ole yhdistetty.</translation>
    </message>
    <message>
        <source>The pages hold changes that are not applied. Apply them or undo them first: the assistant starts from the gains the drive holds, and the pages show the drive&apos;s values afterwards.</source>
        <translation>Sivuilla on muutoksia, joita ei ole viety servo-ohjaimeen. Vie tai peru ne ensin: avustaja aloittaa servo-ohjaimen nykyisistä vahvistuksista, ja sivut näyttävät sen jälkeen servo-ohjaimen arvot.</translation>
    </message>
    <message>
        <source>The drive is in torque control, where neither the velocity nor the position loop runs. Choose velocity or position control on the Goals page and apply.</source>
        <translation>Servo-ohjain on momenttisäädössä, jossa nopeus- eikä asemasäätöpiiri ole käytössä. Valitse Tavoitteet-sivulla nopeus- tai asemasäätö ja vie servo-ohjaimeen.</translation>
    </message>
    <message>
        <source>The Testing page&apos;s test stimulus runs: switch it off first.</source>
        <translation>Testaus-sivun testiheräte on käytössä: poista se ensin käytöstä.</translation>
    </message>
</context>
<context>
    <name>MachineBackup</name>
    <message>
        <source>%1 has changed since the backup (its SHA-256 is not the manifest&apos;s)</source>
        <translation>%1 on muuttunut varmuuskopioinnin jälkeen (sen SHA-256 ei ole luettelon)</translation>
    </message>
    <message>
        <source>%1 was saved from device type %2, the manifest says %3</source>
        <translation>%1 tallennettiin laitetyypistä %2, luettelon mukaan %3</translation>
    </message>
    <message>
        <source>the saved file does not read back whole</source>
        <translation>tallennettua tiedostoa ei voi lukea takaisin kokonaisena</translation>
    </message>
    <message>
        <source>no drive answers there any more</source>
        <translation>siinä ei vastaa enää mikään ohjain</translation>
    </message>
    <message>
        <source>it could not be connected</source>
        <translation>siihen ei saatu yhteyttä</translation>
    </message>
    <message>
        <source>it runs its bootloader now</source>
        <translation>se on nyt käynnistyslataimessa</translation>
    </message>
    <message>
        <source>the read of its parameters failed</source>
        <translation>sen parametrien lukeminen epäonnistui</translation>
    </message>
    <message>
        <source>its file could not be saved: %1</source>
        <translation>sen tiedostoa ei voitu tallentaa: %1</translation>
    </message>
    <message>
        <source>The bus could not be scanned.</source>
        <translation>Väylää ei voitu hakea.</translation>
    </message>
    <message>
        <source>Spoiled replies from bus addresses %1 during the scan: a drive there would be missing from the backup.</source>
        <translation>Pilaantuneita vastauksia väyläosoitteista %1 haun aikana: siellä oleva ohjain puuttuisi varmuuskopiosta.</translation>
    </message>
    <message>
        <source>No drive that runs its firmware answered on %1.</source>
        <translation>Portissa %1 ei vastannut yksikään laiteohjelmistoaan ajava ohjain.</translation>
    </message>
    <message>
        <source>machine.json could not be saved: %1</source>
        <translation>machine.json-tiedostoa ei voitu tallentaa: %1</translation>
    </message>
    <message>
        <source>the backup folder could not be put in place: %1</source>
        <translation>varmuuskopiokansiota ei voitu siirtää paikalleen: %1</translation>
    </message>
    <message>
        <source>The folder %1 would go in does not exist.</source>
        <translation>Kansiota, johon %1 tulisi, ei ole olemassa.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ei ole kansio.</translation>
    </message>
    <message>
        <source>%1 is not empty.</source>
        <translation>%1 ei ole tyhjä.</translation>
    </message>
    <message>
        <source>%1 holds other files than a machine backup: it is never replaced.</source>
        <translation>%1 sisältää muita tiedostoja kuin koneen varmuuskopion: sitä ei koskaan korvata.</translation>
    </message>
    <message>
        <source>Stopped before bus address %1.</source>
        <translation>Pysäytetty ennen väyläosoitetta %1.</translation>
    </message>
    <message>
        <source>saved to %1</source>
        <translation>tallennettu tiedostoon %1</translation>
    </message>
    <message>
        <source>runs its bootloader, no settings to save</source>
        <translation>käynnistyslataimessa, ei tallennettavia asetuksia</translation>
    </message>
    <message>
        <source>not saved, %1</source>
        <translation>ei tallennettu, %1</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>ei tallennettu</translation>
    </message>
</context>
<context>
    <name>MachineCompare</name>
    <message>
        <source>it could not be connected</source>
        <translation>siihen ei saatu yhteyttä</translation>
    </message>
    <message>
        <source>the read of its parameters failed</source>
        <translation>sen parametrien lukeminen epäonnistui</translation>
    </message>
    <message>
        <source>The bus could not be scanned.</source>
        <translation>Väylää ei voitu hakea.</translation>
    </message>
    <message>
        <source>Stopped before bus address %1.</source>
        <translation>Pysäytetty ennen väyläosoitetta %1.</translation>
    </message>
    <message>
        <source>The adapter has gone: the comparison is not complete.</source>
        <translation>Sovitin on poissa: vertailu ei ole valmis.</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>sama kuin %1</translation>
    </message>
    <message>
        <source>loading %1 would change:</source>
        <translation>tiedoston %1 lataaminen muuttaisi:</translation>
    </message>
    <message>
        <source>replaced, the backup&apos;s drive there has serial %1</source>
        <translation>vaihdettu, varmuuskopion ohjaimen sarjanumero siinä on %1</translation>
    </message>
    <message>
        <source>another model than the backup&apos;s %1</source>
        <translation>eri malli kuin varmuuskopion %1</translation>
    </message>
    <message>
        <source>missing, nothing answers there</source>
        <translation>puuttuu, siinä ei vastaa mikään</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <translation>ei varmuuskopiossa</translation>
    </message>
    <message>
        <source>runs its bootloader, not compared</source>
        <translation>käynnistyslataimessa, ei verrattu</translation>
    </message>
    <message>
        <source>runs its bootloader, not in the backup</source>
        <translation>käynnistyslataimessa, ei varmuuskopiossa</translation>
    </message>
    <message>
        <source>its file is refused: %1</source>
        <translation>sen tiedosto hylätään: %1</translation>
    </message>
    <message>
        <source>not compared, %1</source>
        <translation>ei verrattu, %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Ohjain</translation>
    </message>
</context>
<context>
    <name>MachineDialog</name>
    <message>
        <source>Bus address</source>
        <translation>Väyläosoite</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Ohjain</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>Stop after this drive</source>
        <translation>Pysäytä tämän ohjaimen jälkeen</translation>
    </message>
    <message>
        <source>Stopping after this drive…</source>
        <translation>Pysähtyy tämän ohjaimen jälkeen…</translation>
    </message>
</context>
<context>
    <name>MachineManifest</name>
    <message>
        <source>%1 holds no machine.json: it is no machine backup</source>
        <translation>%1 ei sisällä machine.json-tiedostoa: se ei ole koneen varmuuskopio</translation>
    </message>
    <message>
        <source>%1 cannot be read as a machine backup&apos;s manifest</source>
        <translation>%1 ei ole luettavissa koneen varmuuskopion luettelona</translation>
    </message>
    <message>
        <source>%1 is of another version of the machine backup: try a later Vorlane</source>
        <translation>%1 on koneen varmuuskopion eri versiota: kokeile uudempaa Vorlanea</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>se ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>se puuttuu</translation>
    </message>
</context>
<context>
    <name>MachineRestore</name>
    <message>
        <source>override %1 stored in the drive aims at drive address %2, %3</source>
        <translation>servo-ohjaimeen tallennettu parametrin ylikirjoitus %1 osoittaa parametriosoitteeseen %2, %3</translation>
    </message>
    <message>
        <source>it could not be connected</source>
        <translation>siihen ei saatu yhteyttä</translation>
    </message>
    <message>
        <source>the read of its parameters failed</source>
        <translation>sen parametrien lukeminen epäonnistui</translation>
    </message>
    <message>
        <source>it could not be read again before writing</source>
        <translation>sitä ei voitu lukea uudelleen ennen kirjoittamista</translation>
    </message>
    <message>
        <source>it is not the drive that was checked</source>
        <translation>se ei ole tarkistettu ohjain</translation>
    </message>
    <message>
        <source>Bus address %1 is named as replaced, but the backup has no drive there.</source>
        <translation>Väyläosoite %1 on nimetty vaihdetuksi, mutta varmuuskopiossa ei ole siinä ohjainta.</translation>
    </message>
    <message>
        <source>The bus could not be scanned.</source>
        <translation>Väylää ei voitu hakea.</translation>
    </message>
    <message>
        <source>Stopped before bus address %1.</source>
        <translation>Pysäytetty ennen väyläosoitetta %1.</translation>
    </message>
    <message>
        <source>The adapter has gone: the checks are not complete.</source>
        <translation>Sovitin on poissa: tarkistukset eivät ole valmiit.</translation>
    </message>
    <message>
        <source>stopped before it</source>
        <translation>pysäytetty ennen sitä</translation>
    </message>
    <message>
        <source>the restore stopped at bus address %1</source>
        <translation>palautus pysähtyi väyläosoitteeseen %1</translation>
    </message>
    <message>
        <source>replaced (the backup&apos;s serial %1), its file %2 passes its checks</source>
        <translation>vaihdettu (varmuuskopion sarjanumero %1), sen tiedosto %2 läpäisee tarkistukset</translation>
    </message>
    <message>
        <source>its file %1 passes its checks</source>
        <translation>sen tiedosto %1 läpäisee tarkistukset</translation>
    </message>
    <message>
        <source>replaced, the backup&apos;s drive there has serial %1: restored only when named as replaced</source>
        <translation>vaihdettu, varmuuskopion ohjaimen sarjanumero siinä on %1: palautetaan vain, kun se on nimetty vaihdetuksi</translation>
    </message>
    <message>
        <source>missing, nothing answers there</source>
        <translation>puuttuu, siinä ei vastaa mikään</translation>
    </message>
    <message>
        <source>runs its bootloader</source>
        <translation>käynnistyslataimessa</translation>
    </message>
    <message>
        <source>another model than the backup&apos;s %1</source>
        <translation>eri malli kuin varmuuskopion %1</translation>
    </message>
    <message>
        <source>its file is refused: %1</source>
        <translation>sen tiedosto hylätään: %1</translation>
    </message>
    <message>
        <source>values of %1 lie outside the drive&apos;s ranges: %2</source>
        <translation>tiedoston %1 arvot ovat ohjaimen alueiden ulkopuolella: %2</translation>
    </message>
    <message>
        <source>could not be read, %1</source>
        <translation>ei voitu lukea, %1</translation>
    </message>
    <message>
        <source>%1: clear it before the restore</source>
        <translation>%1: poista se ennen palautusta</translation>
    </message>
    <message>
        <source>named as replaced, but it has the backup&apos;s serial number</source>
        <translation>nimetty vaihdetuksi, mutta sillä on varmuuskopion sarjanumero</translation>
    </message>
    <message>
        <source>restored from %1 into the replaced drive (the backup&apos;s serial %2)</source>
        <translation>palautettu tiedostosta %1 vaihdettuun ohjaimeen (varmuuskopion sarjanumero %2)</translation>
    </message>
    <message>
        <source>restored from %1</source>
        <translation>palautettu tiedostosta %1</translation>
    </message>
    <message>
        <source>cut short, some of its parameters may have been written</source>
        <translation>keskeytyi, osa sen parametreista on voitu kirjoittaa</translation>
    </message>
    <message>
        <source>written, but these did not take: %1</source>
        <translation>kirjoitettu, mutta nämä eivät tarttuneet: %1</translation>
    </message>
    <message>
        <source>restored from %1, but not stored in its non-volatile memory</source>
        <translation>palautettu tiedostosta %1, mutta ei tallennettu pysyvään muistiin</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>ei kirjoitettu</translation>
    </message>
    <message>
        <source>not written, %1</source>
        <translation>ei kirjoitettu, %1</translation>
    </message>
    <message>
        <source>Restored %1 of %2 drives%3.</source>
        <translation>Palautettu %1/%2 ohjainta%3.</translation>
    </message>
    <message>
        <source> (bus addresses %1)</source>
        <translation> (väyläosoitteet %1)</translation>
    </message>
    <message>
        <source>Written, not restored whole: bus addresses %1.</source>
        <translation>Kirjoitettu, ei palautettu kokonaan: väyläosoitteet %1.</translation>
    </message>
    <message>
        <source>Nothing written: bus addresses %1.</source>
        <translation>Mitään ei kirjoitettu: väyläosoitteet %1.</translation>
    </message>
    <message>
        <source>The restored drives stored their parameters in their non-volatile memory.</source>
        <translation>Palautetut ohjaimet tallensivat parametrinsa pysyvään muistiinsa.</translation>
    </message>
    <message>
        <source>cut short when the adapter went away, before any value that differs from the drive&apos;s was written</source>
        <translation>keskeytyi sovittimen kadotessa ennen kuin yhtään ohjaimesta poikkeavaa arvoa oli kirjoitettu</translation>
    </message>
    <message>
        <source>cut short when the adapter went away, after every value that differs from the drive&apos;s was written (%1); they were not read back or stored</source>
        <translation>keskeytyi sovittimen kadotessa, kun jokainen ohjaimesta poikkeava arvo oli kirjoitettu (%1); niitä ei luettu takaisin eikä tallennettu</translation>
    </message>
    <message>
        <source>cut short when the adapter went away, it holds a mix of old and new settings</source>
        <translation>keskeytyi sovittimen kadotessa; siinä on sekaisin vanhoja ja uusia asetuksia</translation>
    </message>
    <message>
        <source>written: %1</source>
        <translation>kirjoitettu: %1</translation>
    </message>
    <message>
        <source>sent as the adapter went away, its reply never came (it may or may not have taken effect): %1</source>
        <translation>lähetetty sovittimen kadotessa, vastausta ei koskaan tullut (se on voinut tulla voimaan tai ei): %1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>ei kirjoitettu: %1</translation>
    </message>
</context>
<context>
    <name>MachineResult</name>
    <message>
        <source>%1 serial %2</source>
        <translation>%1, sarjanumero %2</translation>
    </message>
    <message>
        <source>Bus address %1</source>
        <translation>Väyläosoite %1</translation>
    </message>
</context>
<context>
    <name>ModelName</name>
    <message>
        <source>Unknown device type: %1</source>
        <translation>Tuntematon laitetyyppi: %1</translation>
    </message>
    <message>
        <source>%1 at bus address %2</source>
        <translation>%1 väyläosoitteessa %2</translation>
    </message>
    <message>
        <source> in firmware upgrade mode</source>
        <translation> laiteohjelmiston päivitystilassa</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>Parameters</source>
        <translation>Parametrit</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source> Ombus V2 adapter</source>
        <translation> Ombus V2 -sovitin</translation>
    </message>
    <message>
        <source> Possibly Ombus V2 adapter</source>
        <translation> Mahdollisesti Ombus V2 -sovitin</translation>
    </message>
    <message>
        <source> Virtual port</source>
        <translation> Virtuaaliportti</translation>
    </message>
</context>
<context>
    <name>PortPermission</name>
    <message>
        <source>You have no permission to open the port %1, and no group may use it. Ask the administrator of this computer for access to it.</source>
        <translation>Sinulla ei ole oikeutta avata porttia %1, eikä mikään ryhmä saa käyttää sitä. Pyydä tämän tietokoneen ylläpitäjältä pääsy siihen.</translation>
    </message>
    <message>
        <source>You have no permission to open the port %1: it belongs to the group &quot;%2&quot;. Add yourself to the group with the command&lt;br&gt;&amp;nbsp;&amp;nbsp;sudo usermod -aG %2 %3&lt;br&gt;then log out and log in again: the new group takes effect only with a new login.</source>
        <translation>Sinulla ei ole oikeutta avata porttia %1: se kuuluu ryhmälle ”%2”. Lisää itsesi ryhmään komennolla&lt;br&gt;&amp;nbsp;&amp;nbsp;sudo usermod -aG %2 %3&lt;br&gt;ja kirjaudu sitten ulos ja uudelleen sisään: uusi ryhmä tulee voimaan vasta uudella kirjautumisella.</translation>
    </message>
    <message>
        <source>(no permission)</source>
        <translation>(ei oikeutta)</translation>
    </message>
    <message>
        <source>(no permission: group %1)</source>
        <translation>(ei oikeutta: ryhmä %1)</translation>
    </message>
    <message>
        <source>A recognised bus adapter (USB 0403:6001 or 0403:6015) needs no group: with the Vorlane package installed, its device rule lets the user logged in at the desktop open it. Unplug the adapter and plug it in again once the package is installed.</source>
        <translation>Tunnistettu väyläsovitin (USB 0403:6001 tai 0403:6015) ei tarvitse ryhmää: kun Vorlane-paketti on asennettu, sen laitesääntö antaa työpöydälle kirjautuneen käyttäjän avata sen. Irrota sovitin ja kytke se uudelleen, kun paketti on asennettu.</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Voltage limit</source>
        <translation>Jänniteraja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Power limit</source>
        <translation>Tehoraja</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Analog in 1</source>
        <translation>Analogiatulo 1</translation>
    </message>
    <message>
        <source>Analog in 2</source>
        <translation>Analogiatulo 2</translation>
    </message>
    <message>
        <source>Analog Enc A</source>
        <translation>Analogiaenk. A</translation>
    </message>
    <message>
        <source>Analog Enc B</source>
        <translation>Analogiaenk. B</translation>
    </message>
    <message>
        <source>HV bus voltage</source>
        <translation>Välipiirin jännite</translation>
    </message>
    <message>
        <source>Device temperature</source>
        <translation>Laitteen lämpötila</translation>
    </message>
    <message>
        <source>Actual current limit</source>
        <translation>Virtaraja nyt</translation>
    </message>
    <message>
        <source>Last limit reason</source>
        <translation>Rajoituksen syy</translation>
    </message>
    <message>
        <source>Output current</source>
        <translation>Lähtövirta</translation>
    </message>
    <message>
        <source>Velocity feedback</source>
        <translation>Nopeuden oloarvo</translation>
    </message>
    <message>
        <source>Velocity feedback (raw)</source>
        <translation>Nopeuden oloarvo (raaka)</translation>
    </message>
    <message>
        <source>Position feedback</source>
        <translation>Aseman oloarvo</translation>
    </message>
    <message>
        <source>Setpoint value</source>
        <translation>Asetusarvo</translation>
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
        <translation>Kirjaus tiedostoon %1 ei onnistunut: %2</translation>
    </message>
</context>
<context>
    <name>ReadingsTrend</name>
    <message>
        <source>The readings from here on are not known to be of the same drive: %1</source>
        <translation>Tästä eteenpäin lukemien ei tiedetä olevan samasta servo-ohjaimesta: %1</translation>
    </message>
    <message>
        <source>The readings of another drive begin here: %1</source>
        <translation>Tästä alkavat toisen servo-ohjaimen lukemat: %1</translation>
    </message>
    <message>
        <source>no readings have been kept yet</source>
        <translation>lukemia ei ole vielä kertynyt</translation>
    </message>
</context>
<context>
    <name>RegisterEffect</name>
    <message>
        <source>the buffered-command rate: sets the pace of the drive&apos;s setpoint stream</source>
        <translation>puskuroitujen komentojen tahti: määrää servo-ohjaimen asetusarvovirran tahdin</translation>
    </message>
    <message>
        <source>the return address: changes which value the drive&apos;s replies carry</source>
        <translation>paluuosoite: muuttaa arvoa, jonka servo-ohjaimen vastaukset sisältävät</translation>
    </message>
    <message>
        <source>the return mode: changes the width of the drive&apos;s replies</source>
        <translation>paluutila: muuttaa servo-ohjaimen vastausten leveyttä</translation>
    </message>
    <message>
        <source>the command error flags: a write clears the drive&apos;s record of refused commands</source>
        <translation>komentojen virheliput: kirjoitus tyhjentää servo-ohjaimen kirjanpidon hylätyistä komennoista</translation>
    </message>
    <message>
        <source>the connection register: written at every connect and disconnect</source>
        <translation>yhteysrekisteri: kirjoitetaan jokaisessa yhdistämisessä ja yhteyden katkaisussa</translation>
    </message>
    <message>
        <source>the bootloader command: erases, programs and starts the firmware</source>
        <translation>käynnistyslataimen komento: poistaa, ohjelmoi ja käynnistää laiteohjelmiston</translation>
    </message>
    <message>
        <source>the bootloader data: firmware words to program</source>
        <translation>käynnistyslataimen data: ohjelmoitavat laiteohjelmiston sanat</translation>
    </message>
    <message>
        <source>the incremental setpoint: moves the motor</source>
        <translation>inkrementaalinen asetusarvo: liikuttaa moottoria</translation>
    </message>
    <message>
        <source>the absolute setpoint: moves the motor</source>
        <translation>absoluuttinen asetusarvo: liikuttaa moottoria</translation>
    </message>
    <message>
        <source>the fault register: a write of 0 clears the drive&apos;s faults</source>
        <translation>vikarekisteri: arvon 0 kirjoittaminen kuittaa servo-ohjaimen viat</translation>
    </message>
    <message>
        <source>the system command: saves, restarts, restarts into the bootloader or measures the motor</source>
        <translation>järjestelmäkomento: tallentaa, käynnistää uudelleen, käynnistää käynnistyslataimeen tai mittaa moottorin</translation>
    </message>
    <message>
        <source>the enable: enables or disables the drive</source>
        <translation>käyntilupa: antaa tai poistaa servo-ohjaimen käyntiluvan</translation>
    </message>
    <message>
        <source>the control inputs: forces the drive&apos;s enable</source>
        <translation>ohjaustulot: pakottavat servo-ohjaimen käyntiluvan</translation>
    </message>
    <message>
        <source>homing: starts or aborts the homing sequence</source>
        <translation>kotiinajo: aloittaa tai keskeyttää kotiinajon</translation>
    </message>
</context>
<context>
    <name>RestoreCheck</name>
    <message>
        <source>%1: %2 in the file is outside the drive&apos;s range %3 to %4</source>
        <translation>%1: tiedoston arvo %2 on ohjaimen alueen %3–%4 ulkopuolella</translation>
    </message>
    <message>
        <source>%1: %2 in the file, %3 on the drive</source>
        <translation>%1: tiedostossa %2, ohjaimessa %3</translation>
    </message>
</context>
<context>
    <name>RowFile</name>
    <message>
        <source>the file is gone (deleted, moved, or its folder unmounted)</source>
        <translation>tiedostoa ei enää ole (poistettu, siirretty tai sen kansio irrotettu)</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>the data could not be written</source>
        <translation>tietoja ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>the file could not be cut to its new length</source>
        <translation>tiedostoa ei voitu lyhentää uuteen pituuteensa</translation>
    </message>
    <message>
        <source>; its old content could not be put back</source>
        <translation>; sen vanhaa sisältöä ei voitu palauttaa</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>se on kansio</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>se ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>the new file could not replace the old one</source>
        <translation>uusi tiedosto ei voinut korvata vanhaa</translation>
    </message>
</context>
<context>
    <name>SaveFolder</name>
    <message>
        <source>no new folder can be made beside it</source>
        <translation>sen viereen ei voi luoda uutta kansiota</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>se ei ole kansio</translation>
    </message>
    <message>
        <source>the folder it would go in does not exist</source>
        <translation>kansiota, johon se tulisi, ei ole olemassa</translation>
    </message>
    <message>
        <source>the new folder could not take its place</source>
        <translation>uusi kansio ei voinut tulla sen paikalle</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>kansio ei ole tyhjä</translation>
    </message>
</context>
<context>
    <name>SettingsDiff</name>
    <message>
        <source>another device type: only compared, never loaded</source>
        <translation>eri laitetyyppi: vain verrataan, ei koskaan ladata</translation>
    </message>
    <message>
        <source>read-only: never written to a drive</source>
        <translation>vain luku: ei koskaan kirjoiteta servo-ohjaimeen</translation>
    </message>
    <message>
        <source>a %1 has no such parameter</source>
        <translation>laitteessa %1 ei ole tätä parametria</translation>
    </message>
    <message>
        <source>outside the drive&apos;s range %1 to %2</source>
        <translation>servo-ohjaimen alueen %1 – %2 ulkopuolella</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Ei viedä ohjaimeen</translation>
    </message>
    <message>
        <source>(%1 in the file)</source>
        <translation>(tiedostossa %1)</translation>
    </message>
    <message>
        <source>Never written by a load and an apply, so not counted as differences:</source>
        <translation>Lataus ja vienti ohjaimeen eivät koskaan kirjoita näitä, joten niitä ei lasketa eroiksi:</translation>
    </message>
</context>
<context>
    <name>SettingsDiffDialog</name>
    <message>
        <source>Compare with %1</source>
        <translation>Vertailu: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading this file would be refused:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Tämän tiedoston lataus hylättäisiin:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The file holds the same settings as the pages.</source>
        <translation>Tiedostossa on samat asetukset kuin sivuilla.</translation>
    </message>
    <message numerus="yes">
        <source>%n parameter(s) of the file differ from the pages. Nothing has been loaded.</source>
        <translation>
            <numerusform>Tiedoston %n parametri eroaa sivuista. Mitään ei ladattu.</numerusform>
            <numerusform>Tiedoston %n parametria eroaa sivuista. Mitään ei ladattu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>On the pages</source>
        <translation>Sivuilla</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Ei viedä ohjaimeen</translation>
    </message>
    <message>
        <source>The file holds the same settings as the drive.</source>
        <translation>Tiedostossa on samat asetukset kuin ohjaimessa.</translation>
    </message>
    <message numerus="yes">
        <source>%n parameter(s) of the file differ from the drive. Nothing has been written.</source>
        <translation>
            <numerusform>Tiedoston %n parametri poikkeaa ohjaimesta. Mitään ei ole kirjoitettu.</numerusform>
            <numerusform>Tiedoston %n parametria poikkeaa ohjaimesta. Mitään ei ole kirjoitettu.</numerusform>
        </translation>
    </message>
    <message>
        <source>On the drive</source>
        <translation>Ohjaimessa</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Parameter override %1 in the file aims at drive address %2 (%3). A settings file may not command the drive: nothing was loaded.</source>
        <translation>Tiedoston parametrin ylikirjoitus %1 kohdistuu servo-ohjaimen rekisteriin %2 (%3). Asetustiedosto ei saa antaa servo-ohjaimelle komentoja: mitään ei ladattu.</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>se ei ole asetustiedosto</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>asetuksia ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>Error writing settings to file %1</source>
        <translation>Virhe kirjoitettaessa asetuksia tiedostoon %1</translation>
    </message>
    <message>
        <source>Error reading settings from file %1.</source>
        <translation>Virhe luettaessa asetuksia tiedostosta %1.</translation>
    </message>
    <message>
        <source> File was saved with Vorlane version %1.</source>
        <translation> Tiedosto on tallennettu Vorlanen versiolla %1.</translation>
    </message>
    <message>
        <source>Unsupported file type or version. Try with later Vorlane version.</source>
        <translation>Tiedostotyyppiä tai -versiota ei tueta. Kokeile uudemmalla Vorlane-versiolla.</translation>
    </message>
    <message>
        <source>Attempt to load a file with unknown parameter %1. Possibly Vorlane version too old, try later version.</source>
        <translation>Yritettiin ladata tiedostoa, jossa on tuntematon parametri %1. Vorlane-versio voi olla liian vanha, kokeile uudempaa versiota.</translation>
    </message>
    <message>
        <source>Warning: the loaded file is saved on different device type &lt;b&gt;%1&lt;/b&gt; while connected device type is &lt;b&gt;%2&lt;/b&gt;. Some settings and their value ranges may be incompatible. Apply button might cause connection error if any parameter value is out of supported bounds.</source>
        <translation>Varoitus: ladattu tiedosto on tallennettu laitetyypille &lt;b&gt;%1&lt;/b&gt;, mutta yhdistetty laitetyyppi on &lt;b&gt;%2&lt;/b&gt;. Jotkin asetukset ja niiden arvoalueet voivat olla yhteensopimattomia. Vie ohjaimeen -painike voi aiheuttaa yhteysvirheen, jos jokin parametrin arvo on tuettujen rajojen ulkopuolella.</translation>
    </message>
</context>
<context>
    <name>StatusDecoder</name>
    <message>
        <source>Initialized</source>
        <translation>Alustettu</translation>
    </message>
    <message>
        <source>Error recovering</source>
        <translation>Palautuu virheestä</translation>
    </message>
    <message>
        <source>Tracking error warn</source>
        <translation>Seurantavirhevaroitus</translation>
    </message>
    <message>
        <source>Target reached</source>
        <translation>Tavoite saavutettu</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käyntilupa</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Käy</translation>
    </message>
    <message>
        <source>Homing active</source>
        <translation>Kotiinajo käynnissä</translation>
    </message>
    <message>
        <source>Braking</source>
        <translation>Jarruttaa</translation>
    </message>
    <message>
        <source>Permanent stop</source>
        <translation>Pysyvä pysäytys</translation>
    </message>
    <message>
        <source>Voltages good</source>
        <translation>Jännitteet kunnossa</translation>
    </message>
    <message>
        <source>Fault stopped</source>
        <translation>Vikapysäytys</translation>
    </message>
    <message>
        <source>Ready for use</source>
        <translation>Käyttövalmis</translation>
    </message>
    <message>
        <source>STO active</source>
        <translation>STO päällä</translation>
    </message>
    <message>
        <source>Tracking error</source>
        <translation>Seurantavirhe</translation>
    </message>
    <message>
        <source>Over velocity</source>
        <translation>Ylinopeus</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Laitteisto</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Ylilämpötila</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Takaisinkytkentä</translation>
    </message>
    <message>
        <source>Over current</source>
        <translation>Ylivirta</translation>
    </message>
    <message>
        <source>Internal comm error</source>
        <translation>Sisäinen tiedonsiirto</translation>
    </message>
    <message>
        <source>Power stage forced off</source>
        <translation>Pääteaste estetty</translation>
    </message>
    <message>
        <source>Under voltage</source>
        <translation>Alijännite</translation>
    </message>
    <message>
        <source>Over voltage</source>
        <translation>Ylijännite</translation>
    </message>
    <message>
        <source>Motion range</source>
        <translation>Liikealue</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Laiteohjelmistovirhe</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Alustus</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Liike</translation>
    </message>
    <message>
        <source>Ombus</source>
        <translation>Ombus</translation>
    </message>
    <message>
        <source>ANA1 as digital</source>
        <translation>ANA1 digitaalitulona</translation>
    </message>
    <message>
        <source>ANA2 as digital</source>
        <translation>ANA2 digitaalitulona</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;font style=&quot;color:#e00&quot;&gt;&lt;b&gt;!&lt;/b&gt; = reasons for inactivity&lt;/font&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;font style=&quot;color:#e00&quot;&gt;&lt;b&gt;!&lt;/b&gt; = estää toiminnan&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Soft enable</source>
        <translation>Käyntilupa (ohjelma)</translation>
    </message>
    <message>
        <source>Phys enable</source>
        <translation>Käyntilupa (tulo)</translation>
    </message>
    <message>
        <source>Pos feed enable</source>
        <translation>Liikelupa +suuntaan</translation>
    </message>
    <message>
        <source>Neg feed enable</source>
        <translation>Liikelupa −suuntaan</translation>
    </message>
    <message>
        <source>Home switch</source>
        <translation>Kotikytkin</translation>
    </message>
    <message>
        <source>Clear faults</source>
        <translation>Vikojen kuittaus</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fault location ID 1 %1</source>
        <translation>&lt;br&gt;Vian sijaintitunnus 1 %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;Fault location ID 2 %1</source>
        <translation>&lt;br&gt;Vian sijaintitunnus 2 %1</translation>
    </message>
    <message>
        <source>Command error flags possibly lost: %1 (last at %2). The reply to a status poll&apos;s read and clear of the drive&apos;s command error flags was spoiled, so flags the drive raised just before may have been cleared unseen; the next poll reads the flags raised since.</source>
        <translation>Komentovirheliput ehkä kadonneet: %1 (viimeksi klo %2). Vastaus tilakyselyn servo-ohjaimen komentovirhelippujen lukuun ja nollaukseen oli vioittunut, joten juuri sitä ennen nousseet liput on voitu nollata näkemättä; seuraava kysely lukee siitä lähtien nousseet liput.</translation>
    </message>
</context>
<context>
    <name>StepFigures</name>
    <message>
        <source>Step</source>
        <translation>Askel</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Hetki</translation>
    </message>
    <message>
        <source>Rise time</source>
        <translation>Nousuaika</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Ylitys</translation>
    </message>
    <message>
        <source>Settling time (%1 % band)</source>
        <translation>Asettumisaika (%1 %:n kaista)</translation>
    </message>
    <message>
        <source>Steady-state error</source>
        <translation>Pysyvä poikkeama</translation>
    </message>
    <message>
        <source>Tracking error peak</source>
        <translation>Seurantavirheen huippu</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>ei saavutettu</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>edellinen</translation>
    </message>
    <message>
        <source>Step response</source>
        <translation>Askelvaste</translation>
    </message>
    <message>
        <source>no step found</source>
        <translation>askelta ei löytynyt</translation>
    </message>
    <message>
        <source>not from rest</source>
        <translation>ei levosta</translation>
    </message>
    <message>
        <source>did not settle</source>
        <translation>ei asettunut</translation>
    </message>
    <message>
        <source>still moving</source>
        <translation>liikkuu vielä</translation>
    </message>
    <message>
        <source>outside the band</source>
        <translation>kaistan ulkopuolella</translation>
    </message>
    <message>
        <source>peak not seen</source>
        <translation>huippua ei nähty</translation>
    </message>
    <message>
        <source>no movement</source>
        <translation>ei liikettä</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Tasot</translation>
    </message>
    <message>
        <source>response</source>
        <translation>vaste</translation>
    </message>
    <message>
        <source>The first row of each step is relative to the setpoint&apos;s levels before and after the step.</source>
        <translation>Kunkin askeleen ensimmäinen rivi on suhteessa asetusarvon tasoihin ennen askelta ja sen jälkeen.</translation>
    </message>
    <message>
        <source>The row &quot;response&quot; is relative to the response&apos;s own initial and final values, as control textbooks define them.</source>
        <translation>Rivi ”vaste” on suhteessa vasteen omaan alku- ja loppuarvoon, kuten säätötekniikan oppikirjat ne määrittelevät.</translation>
    </message>
    <message>
        <source>A figure that the capture does not show is not given: the table says why.</source>
        <translation>Lukua, jota kaappaus ei näytä, ei anneta: taulukko kertoo syyn.</translation>
    </message>
    <message>
        <source>The settling band is never narrower than one count of the signal.</source>
        <translation>Asettumiskaista ei ole koskaan kapeampi kuin signaalin yksi lukema.</translation>
    </message>
</context>
<context>
    <name>StepJudgement</name>
    <message>
        <source>within the target</source>
        <translation>tavoitteessa</translation>
    </message>
    <message>
        <source>overshoots or rings</source>
        <translation>ylittää tai värähtelee</translation>
    </message>
    <message>
        <source>too slow to settle</source>
        <translation>liian hidas asettumaan</translation>
    </message>
    <message>
        <source>no step found</source>
        <translation>askelta ei löytynyt</translation>
    </message>
    <message>
        <source>step too small to judge</source>
        <translation>askel liian pieni arvioitavaksi</translation>
    </message>
    <message>
        <source>capture incomplete</source>
        <translation>kaappaus vaillinainen</translation>
    </message>
</context>
<context>
    <name>TrendChannel</name>
    <message>
        <source>Custom parameter</source>
        <translation>Valittu parametri</translation>
    </message>
    <message>
        <source>not reported by this model</source>
        <translation>tämä malli ei ilmoita sitä</translation>
    </message>
    <message>
        <source>no parameter address chosen</source>
        <translation>parametriosoitetta ei ole valittu</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Bits</source>
        <translation>Bitit</translation>
    </message>
    <message>
        <source>No readings yet: the chart fills with the status polls of a connected drive.</source>
        <translation>Ei vielä lukemia: kuvaaja täyttyy yhdistetyn servo-ohjaimen tilakyselyistä.</translation>
    </message>
    <message>
        <source>No reading chosen: choose them under Readings.</source>
        <translation>Yhtään lukemaa ei ole valittu: valitse ne kohdasta Lukemat.</translation>
    </message>
    <message>
        <source>No readings</source>
        <translation>Ei lukemia</translation>
    </message>
</context>
<context>
    <name>TrendPane</name>
    <message>
        <source>Readings</source>
        <translation>Lukemat</translation>
    </message>
    <message>
        <source>Choose the readings the chart draws</source>
        <translation>Valitse kuvaajaan piirrettävät lukemat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Stop drawing new readings; they are kept all the same</source>
        <translation>Lopeta uusien lukemien piirtäminen; ne säilytetään silti</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Show a shorter time (or turn the mouse wheel over the chart)</source>
        <translation>Näytä lyhyempi aika (tai pyöritä hiiren rullaa kuvaajan päällä)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Show a longer time, up to ten minutes</source>
        <translation>Näytä pidempi aika, enintään kymmenen minuuttia</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Uusimmat</translation>
    </message>
    <message>
        <source>Show the newest readings and follow them (drag the chart to look back)</source>
        <translation>Näytä uusimmat lukemat ja seuraa niitä (vedä kuvaajaa katsoaksesi taaksepäin)</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Tallenna CSV…</translation>
    </message>
    <message>
        <source>Write the kept polls of the drive connected last to a CSV file, one row per poll, in the columns of Record…</source>
        <translation>Kirjoita viimeksi yhdistetyn servo-ohjaimen säilytetyt kyselyt CSV-tiedostoon, rivi kyselyä kohden, samoin sarakkein kuin Kirjaa…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Tallenna PNG…</translation>
    </message>
    <message>
        <source>Save the chart as it is shown as a picture</source>
        <translation>Tallenna kuvaaja kuvana sellaisena kuin se näkyy</translation>
    </message>
    <message>
        <source>Status bits</source>
        <translation>Tilabitit</translation>
    </message>
    <message>
        <source>Fault bits</source>
        <translation>Vikabitit</translation>
    </message>
    <message>
        <source>Export readings</source>
        <translation>Tallenna lukemat</translation>
    </message>
    <message>
        <source>Semicolon-separated values (*.csv)</source>
        <translation>Puolipisteellä erotetut arvot (*.csv)</translation>
    </message>
    <message>
        <source>Readings saved to %1</source>
        <translation>Lukemat tallennettu tiedostoon %1</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Tallenna kuvaaja</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-kuvat (*.png)</translation>
    </message>
    <message>
        <source>no readings have been drawn yet</source>
        <translation>lukemia ei ole vielä piirretty</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Kuvaaja tallennettu tiedostoon %1</translation>
    </message>
</context>
<context>
    <name>TuningDialog</name>
    <message>
        <source>Tuning assistant</source>
        <translation>Viritysavustaja</translation>
    </message>
    <message>
        <source>Velocity loop (KVP, KVI)</source>
        <translation>Nopeussäätöpiiri (KVP, KVI)</translation>
    </message>
    <message>
        <source>Position loop (KPP and the feed-forward gains)</source>
        <translation>Asemasäätöpiiri (KPP ja myötäkytkennät)</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Säätöpiiri</translation>
    </message>
    <message>
        <source>Smooth: overshoot at most 2 %</source>
        <translation>Pehmeä: ylitys enintään 2 %</translation>
    </message>
    <message>
        <source>Balanced: overshoot at most 10 %</source>
        <translation>Tasapainoinen: ylitys enintään 10 %</translation>
    </message>
    <message>
        <source>Stiff: overshoot at most 20 %</source>
        <translation>Jäykkä: ylitys enintään 20 %</translation>
    </message>
    <message>
        <source>The overshoot limit below</source>
        <translation>Alla oleva ylitysraja</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Tavoite</translation>
    </message>
    <message>
        <source>Overshoot limit</source>
        <translation>Ylitysraja</translation>
    </message>
    <message>
        <source>Highest gain, times its start</source>
        <translation>Suurin vahvistus, kertaa alkuarvo</translation>
    </message>
    <message>
        <source>No gain goes below an eighth of its start, nor outside the drive&apos;s range. A gain at 0 stays at 0.</source>
        <translation>Mikään vahvistus ei laske alle kahdeksasosan alkuarvostaan eikä mene servo-ohjaimen alueen ulkopuolelle. Vahvistus 0 pysyy nollana.</translation>
    </message>
    <message>
        <source>Most captures</source>
        <translation>Kaappauksia enintään</translation>
    </message>
    <message>
        <source>Step of the setpoint</source>
        <translation>Asetusarvon askel</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Held above the setpoint</source>
        <translation>Pidetään asetusarvon yllä</translation>
    </message>
    <message>
        <source>Held below the setpoint</source>
        <translation>Pidetään asetusarvon alla</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Käynnistä</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Log of every write and its reason</source>
        <translation>Loki jokaisesta kirjoituksesta ja sen syystä</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Keep these gains</source>
        <translation>Pidä nämä vahvistukset</translation>
    </message>
    <message>
        <source>Put back the starting gains</source>
        <translation>Palauta alkuvahvistukset</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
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
        <translation>Luetaan servo-ohjaimen vahvistuksia...</translation>
    </message>
    <message>
        <source>Capture %1 of at most %2</source>
        <translation>Kaappaus %1/enintään %2</translation>
    </message>
    <message>
        <source>The target is met with %1. Keep these gains, or put back the starting gains (%2).</source>
        <translation>Tavoite saavutettiin: %1. Pidä nämä vahvistukset tai palauta alkuvahvistukset (%2).</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kaappaus</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Nousu</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Ylitys</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Asettuminen</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Arvio</translation>
    </message>
    <message>
        <source>Finished after %1 captures</source>
        <translation>Valmis %1 kaappauksen jälkeen</translation>
    </message>
    <message>
        <source>The assistant tunes a loop&apos;s gains by measuring step responses: it runs the test stimulus, captures the response, changes the gains within the bounds below and captures again, to the shortest settling time whose overshoot stays within the target.</source>
        <translation>Avustaja virittää säätöpiirin vahvistukset mitattujen askelvasteiden perusteella: se käynnistää testiherätteen, kaappaa vasteen, muuttaa vahvistuksia alla olevien rajojen sisällä ja kaappaa uudelleen, kohti lyhintä asettumisaikaa, jonka ylitys pysyy tavoitteessa.</translation>
    </message>
    <message>
        <source>Nothing is saved in the drive&apos;s memory unless you press Save afterwards.</source>
        <translation>Servo-ohjaimen muistiin ei tallenneta mitään, ellet tallenna sen jälkeen servo-ohjaimeen.</translation>
    </message>
</context>
<context>
    <name>TuningGoal</name>
    <message>
        <source>the velocity loop</source>
        <translation>nopeussäätöpiiri</translation>
    </message>
    <message>
        <source>the position loop</source>
        <translation>asemasäätöpiiri</translation>
    </message>
    <message>
        <source>smooth (overshoot at most %1 %)</source>
        <translation>pehmeä (ylitys enintään %1 %)</translation>
    </message>
    <message>
        <source>balanced (overshoot at most %1 %)</source>
        <translation>tasapainoinen (ylitys enintään %1 %)</translation>
    </message>
    <message>
        <source>stiff (overshoot at most %1 %)</source>
        <translation>jäykkä (ylitys enintään %1 %)</translation>
    </message>
    <message>
        <source>overshoot at most %1 %</source>
        <translation>ylitys enintään %1 %</translation>
    </message>
</context>
<context>
    <name>TuningRun</name>
    <message>
        <source>the drive worker did not finish its task in time</source>
        <translation>servo-ohjaimen työsäie ei saanut tehtäväänsä ajoissa valmiiksi</translation>
    </message>
    <message>
        <source>The capture did not complete in time.</source>
        <translation>Kaappaus ei valmistunut ajoissa.</translation>
    </message>
    <message>
        <source>The capture failed or came back incomplete.</source>
        <translation>Kaappaus epäonnistui tai palasi vaillinaisena.</translation>
    </message>
    <message>
        <source>The drive worker reported a failure.</source>
        <translation>Servo-ohjaimen työsäie ilmoitti virheestä.</translation>
    </message>
    <message>
        <source>The drive reports a fault (fault register %1).</source>
        <translation>Servo-ohjain ilmoittaa viasta (vikarekisteri %1).</translation>
    </message>
    <message>
        <source>The drive warns of a tracking error.</source>
        <translation>Servo-ohjain varoittaa seurantavirheestä.</translation>
    </message>
    <message>
        <source>The drive is no longer enabled.</source>
        <translation>Servo-ohjaimella ei ole enää käyntilupaa.</translation>
    </message>
    <message>
        <source>tuning %1 to %2, gains within 1/8 and %3 times their start, at most %4 captures</source>
        <translation>viritetään %1 tavoitteeseen %2, vahvistukset 1/8–%3 kertaa alkuarvonsa, enintään %4 kaappausta</translation>
    </message>
    <message>
        <source>No drive is connected.</source>
        <translation>Servo-ohjainta ei ole yhdistetty.</translation>
    </message>
    <message>
        <source>reading the drive&apos;s parameters for the gains and their ranges</source>
        <translation>luetaan servo-ohjaimen parametrit vahvistuksia ja niiden alueita varten</translation>
    </message>
    <message>
        <source>The drive&apos;s parameters could not be read.</source>
        <translation>Servo-ohjaimen parametreja ei voitu lukea.</translation>
    </message>
    <message>
        <source>%1 stays at %2: no factor of its start moves it</source>
        <translation>%1 pysyy arvossa %2: mikään alkuarvon kerroin ei muuta sitä</translation>
    </message>
    <message>
        <source>None of the loop&apos;s gains can move: each is 0 or fixed by its range.</source>
        <translation>Mikään säätöpiirin vahvistus ei voi muuttua: jokainen on 0 tai alueensa kiinnittämä.</translation>
    </message>
    <message>
        <source>starting gains: %1</source>
        <translation>alkuvahvistukset: %1</translation>
    </message>
    <message>
        <source>The drive&apos;s status could not be read.</source>
        <translation>Servo-ohjaimen tilaa ei voitu lukea.</translation>
    </message>
    <message>
        <source>The drive is not enabled: enable it first, the assistant moves the motor only on a drive the user has enabled.</source>
        <translation>Servo-ohjaimella ei ole käyntilupaa: anna se ensin, avustaja liikuttaa moottoria vain servo-ohjaimella, jolle käyttäjä on antanut käyntiluvan.</translation>
    </message>
    <message>
        <source>The drive has faults: clear them first.</source>
        <translation>Servo-ohjaimessa on vikoja: kuittaa ne ensin.</translation>
    </message>
    <message>
        <source>The drive warns of a tracking error: find out why before tuning.</source>
        <translation>Servo-ohjain varoittaa seurantavirheestä: selvitä syy ennen viritystä.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Mitään ei kirjoitettu.</translation>
    </message>
    <message>
        <source>A gain could not be written.</source>
        <translation>Vahvistusta ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>write %1 = %2 (the drive held %3): %4</source>
        <translation>kirjoitetaan %1 = %2 (servo-ohjaimessa oli %3): %4</translation>
    </message>
    <message>
        <source>test stimulus on: setpoint %1 for %2 s, %3 for %4 s, repeating</source>
        <translation>testiheräte käyttöön: asetusarvo %1 %2 s, %3 %4 s, toistuvasti</translation>
    </message>
    <message>
        <source>The test stimulus could not be started.</source>
        <translation>Testiherätettä ei voitu käynnistää.</translation>
    </message>
    <message>
        <source>The scope could not be armed.</source>
        <translation>Skooppia ei voitu virittää.</translation>
    </message>
    <message>
        <source>The drive&apos;s status could not be read after the capture.</source>
        <translation>Servo-ohjaimen tilaa ei voitu lukea kaappauksen jälkeen.</translation>
    </message>
    <message>
        <source>test stimulus off</source>
        <translation>testiheräte pois käytöstä</translation>
    </message>
    <message>
        <source>setpoint back to %1</source>
        <translation>asetusarvo takaisin arvoon %1</translation>
    </message>
    <message>
        <source>the target was not met within the bounds</source>
        <translation>tavoitetta ei saavutettu rajojen sisällä</translation>
    </message>
    <message>
        <source>putting back the starting gains: the target was not met</source>
        <translation>palautetaan alkuvahvistukset: tavoitetta ei saavutettu</translation>
    </message>
    <message>
        <source>target met with %1</source>
        <translation>tavoite saavutettiin: %1</translation>
    </message>
    <message>
        <source>read back: %1</source>
        <translation>luettu takaisin: %1</translation>
    </message>
    <message>
        <source>The tuned gains could not be read back as written.</source>
        <translation>Viritettyjä vahvistuksia ei voitu lukea takaisin kirjoitetun mukaisina.</translation>
    </message>
    <message>
        <source>keeping the tuned gains: they are not saved in the drive&apos;s memory</source>
        <translation>pidetään viritetyt vahvistukset: niitä ei ole tallennettu servo-ohjaimen muistiin</translation>
    </message>
    <message>
        <source>putting back the starting gains, as asked</source>
        <translation>palautetaan alkuvahvistukset pyynnön mukaan</translation>
    </message>
    <message>
        <source>disabling the drive (Esc)</source>
        <translation>poistetaan servo-ohjaimen käyntilupa (Esc)</translation>
    </message>
    <message>
        <source>the drive could not be disabled</source>
        <translation>servo-ohjaimen käyntilupaa ei voitu poistaa</translation>
    </message>
    <message>
        <source>the test stimulus could not be switched off</source>
        <translation>testiherätettä ei voitu poistaa käytöstä</translation>
    </message>
    <message>
        <source>the setpoint could not be put back to %1</source>
        <translation>asetusarvoa ei voitu palauttaa arvoon %1</translation>
    </message>
    <message>
        <source>putting back the starting gains</source>
        <translation>palautetaan alkuvahvistukset</translation>
    </message>
    <message>
        <source>the starting gains could not be written</source>
        <translation>alkuvahvistuksia ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>the connection ended; connecting again to put back what was changed</source>
        <translation>yhteys katkesi; yhdistetään uudelleen muutosten palauttamiseksi</translation>
    </message>
    <message>
        <source>reading the gains back</source>
        <translation>luetaan vahvistukset takaisin</translation>
    </message>
    <message>
        <source>the gains could not be read back</source>
        <translation>vahvistuksia ei voitu lukea takaisin</translation>
    </message>
    <message>
        <source>%1 %2 or %3 (the reply to its last write was lost)</source>
        <translation>%1 %2 tai %3 (viimeisen kirjoituksen vastaus katosi)</translation>
    </message>
    <message>
        <source>capture %1: the scope captures %2 for %3 s from the setpoint&apos;s next rise</source>
        <translation>kaappaus %1: skooppi kaappaa %2 %3 s ajan asetusarvon seuraavasta noususta</translation>
    </message>
</context>
<context>
    <name>TuningText</name>
    <message>
        <source>the starting gains, measured first</source>
        <translation>alkuvahvistukset, mitataan ensin</translation>
    </message>
    <message>
        <source>all gains lowered together: the response overshot or rang</source>
        <translation>kaikkia vahvistuksia laskettiin yhdessä: vaste ylitti tai värähteli</translation>
    </message>
    <message>
        <source>all gains raised together: the response was too slow to settle</source>
        <translation>kaikkia vahvistuksia nostettiin yhdessä: vaste oli liian hidas asettumaan</translation>
    </message>
    <message>
        <source>one gain moved alone from its start: scaling all of them together found no response within the target</source>
        <translation>yhtä vahvistusta muutettiin yksinään alkuarvosta: kaikkien yhteinen skaalaus ei löytänyt vastetta tavoitteesta</translation>
    </message>
    <message>
        <source>looking for a shorter settling time</source>
        <translation>etsitään lyhyempää asettumisaikaa</translation>
    </message>
    <message>
        <source>a gain tried over its whole range</source>
        <translation>vahvistusta kokeillaan koko alueeltaan</translation>
    </message>
    <message>
        <source>one of the best, measured again: the median of three captures chooses</source>
        <translation>yksi parhaista, mitataan uudelleen: kolmen kaappauksen mediaani ratkaisee</translation>
    </message>
    <message>
        <source>the best, measured last so that the drive holds it</source>
        <translation>paras, mitataan viimeisenä, jotta servo-ohjain pitää sen</translation>
    </message>
    <message>
        <source>The velocity loop is tuned in velocity control, and the drive is in another control mode: choose velocity control on the Goals page, apply, and start again.</source>
        <translation>Nopeussäätöpiiri viritetään nopeussäädössä, ja servo-ohjain on toisessa säätötavassa: valitse Tavoitteet-sivulla nopeussäätö, vie servo-ohjaimeen ja aloita uudelleen.</translation>
    </message>
    <message>
        <source>The position loop is tuned in position control, and the drive is in another control mode: choose position control on the Goals page, apply, and start again.</source>
        <translation>Asemasäätöpiiri viritetään asemasäädössä, ja servo-ohjain on toisessa säätötavassa: valitse Tavoitteet-sivulla asemasäätö, vie servo-ohjaimeen ja aloita uudelleen.</translation>
    </message>
    <message>
        <source>The motor will move. The test stimulus steps the setpoint by %1 around the value the drive holds (half above it for %2 s, half below it for %3 s) for each of at most %4 captures, about %5 s in all, while the assistant changes %6. %7 stops it at once and puts back what was changed.</source>
        <translation>Moottori liikkuu. Testiheräte muuttaa asetusarvoa askeleella %1 servo-ohjaimen nykyisen arvon ympärillä (puolet sen yllä %2 s, puolet sen alla %3 s) jokaista enintään %4 kaappausta varten, yhteensä noin %5 s, samalla kun avustaja muuttaa vahvistuksia %6. %7 pysäyttää sen heti ja palauttaa muutokset.</translation>
    </message>
    <message>
        <source>capture %1 with %2: rise %3, overshoot %4, settling %5: %6</source>
        <translation>kaappaus %1, %2: nousu %3, ylitys %4, asettuminen %5: %6</translation>
    </message>
    <message>
        <source>The step of %1 moved the response by %2 counts of the scope only; at least %3 are needed to judge an overshoot. Choose a larger amplitude, about %4.</source>
        <translation>Askel %1 liikutti vastetta vain %2 skoopin pulssia; ylityksen arviointiin tarvitaan vähintään %3. Valitse suurempi amplitudi, noin %4.</translation>
    </message>
    <message>
        <source>The capture came back incomplete.</source>
        <translation>Kaappaus palasi vaillinaisena.</translation>
    </message>
    <message>
        <source>Stopped by the user.</source>
        <translation>Käyttäjä pysäytti.</translation>
    </message>
    <message>
        <source>Stopped with Esc: the drive is disabled.</source>
        <translation>Pysäytetty Esc-näppäimellä: servo-ohjaimen käyntilupa on poistettu.</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>Pysäytetty Ctrl+C:llä.</translation>
    </message>
    <message>
        <source>Stopped: the adapter is gone.</source>
        <translation>Pysäytetty: sovitin on kadonnut.</translation>
    </message>
    <message>
        <source>Stopped: the run failed.</source>
        <translation>Pysäytetty: ajo epäonnistui.</translation>
    </message>
    <message>
        <source>Stopped. %1</source>
        <translation>Pysäytetty. %1</translation>
    </message>
    <message>
        <source>No gain was changed.</source>
        <translation>Mitään vahvistusta ei muutettu.</translation>
    </message>
    <message>
        <source>The starting gains are back: %1 (read back from the drive).</source>
        <translation>Alkuvahvistukset ovat palautettu: %1 (luettu takaisin servo-ohjaimesta).</translation>
    </message>
    <message>
        <source>The starting gains could not be written back without the adapter: the drive may hold %1. Its starting gains were %2.</source>
        <translation>Alkuvahvistuksia ei voitu kirjoittaa takaisin ilman sovitinta: servo-ohjaimessa voi olla %1. Sen alkuvahvistukset olivat %2.</translation>
    </message>
    <message>
        <source>The starting gains could not all be put back: the drive holds %1 (read back). Its starting gains were %2.</source>
        <translation>Kaikkia alkuvahvistuksia ei voitu palauttaa: servo-ohjaimessa on %1 (luettu takaisin). Sen alkuvahvistukset olivat %2.</translation>
    </message>
    <message>
        <source>The starting gains could not be written back or read back: the drive may hold %1. Its starting gains were %2.</source>
        <translation>Alkuvahvistuksia ei voitu kirjoittaa eikä lukea takaisin: servo-ohjaimessa voi olla %1. Sen alkuvahvistukset olivat %2.</translation>
    </message>
    <message>
        <source>The test stimulus could not be switched off: the drive goes on through the setpoints waiting in its buffer for a few seconds. Disable the drive.</source>
        <translation>Testiherätettä ei voitu poistaa käytöstä: servo-ohjain jatkaa muutaman sekunnin puskurissaan odottavien asetusarvojen läpi. Poista servo-ohjaimen käyntilupa.</translation>
    </message>
    <message>
        <source>The setpoint could not be put back to %1.</source>
        <translation>Asetusarvoa ei voitu palauttaa arvoon %1.</translation>
    </message>
    <message>
        <source>The target is met: %1 (read back from the drive). The gains are in the drive&apos;s working memory only: save them to keep them after a power-off.</source>
        <translation>Tavoite saavutettiin: %1 (luettu takaisin servo-ohjaimesta). Vahvistukset ovat vain servo-ohjaimen työmuistissa: tallenna ne servo-ohjaimeen, jotta ne säilyvät virran katkaisun jälkeen.</translation>
    </message>
    <message>
        <source>The target was not met within the bounds in %1 captures.</source>
        <translation>Tavoitetta ei saavutettu rajojen sisällä %1 kaappauksessa.</translation>
    </message>
    <message>
        <source>The starting gains were put back, as asked.</source>
        <translation>Alkuvahvistukset palautettiin pyynnön mukaan.</translation>
    </message>
    <message>
        <source>The capture holds no clean step of the setpoint, so the response cannot be judged: the setpoint ramps for too long (the acceleration limit CAL), or the stimulus&apos;s step did not come while the scope captured.</source>
        <translation>Kaappauksessa ei ole puhdasta asetusarvon askelta, joten vastetta ei voi arvioida: asetusarvo muuttuu liian kauan ramppina (kiihtyvyysraja CAL), tai testiherätteen askel ei tullut skoopin kaapatessa.</translation>
    </message>
</context>
<context>
    <name>UnitConversion</name>
    <message>
        <source>inches</source>
        <translation>tuumaa</translation>
    </message>
    <message>
        <source>revs</source>
        <translation>kierr.</translation>
    </message>
    <message>
        <source>degs</source>
        <translation>astetta</translation>
    </message>
</context>
<context>
    <name>VersionGate</name>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;Note: it&apos;s also possible that this message is caused by connection instability. For troubleshooting, see %1/wiki/Device_connection_troubleshooting</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Huomautus: tämän viestin voi aiheuttaa myös epävakaa yhteys. Vianetsintäohjeet: %1/wiki/Device_connection_troubleshooting</translation>
    </message>
    <message>
        <source>Ombus protocol version too old, not supported by this software version. Check older Vorlane versions from %1/wiki/Vorlane. Connected OBV2 Version: %2</source>
        <translation>Ombus-protokollan versio on liian vanha, tämä ohjelmistoversio ei tue sitä. Vanhempia Vorlane-versioita löytyy osoitteesta %1/wiki/Vorlane. Yhdistetyn laitteen OBV2-versio: %2</translation>
    </message>
    <message>
        <source>Ombus protocol version too new, not supported by this software version. Check for Vorlane upgrades. Connected OBV2 Version: %1</source>
        <translation>Ombus-protokollan versio on liian uusi, tämä ohjelmistoversio ei tue sitä. Tarkista Vorlanen päivitykset. Yhdistetyn laitteen OBV2-versio: %1</translation>
    </message>
    <message>
        <source>Device firmware version too old, not supported by this software version. Check for firmware upgrades at %1/wiki/Firmware. Connected FW Version is %2 and the olders supported FW version is %3.&lt;br/&gt;&lt;br/&gt;You &lt;i&gt;may&lt;/i&gt; need to use older Vorlane version to upgrade firmware. Old Vorlane release can be found from %1/wiki/Vorlane</source>
        <translation>Laitteen laiteohjelmiston versio on liian vanha, tämä ohjelmistoversio ei tue sitä. Laiteohjelmiston päivitykset löytyvät osoitteesta %1/wiki/Firmware. Yhdistetyn laitteen laiteohjelmiston versio on %2 ja vanhin tuettu versio %3.&lt;br/&gt;&lt;br/&gt;Laiteohjelmiston päivittämiseen &lt;i&gt;voidaan&lt;/i&gt; tarvita vanhempi Vorlane-versio. Vanhat Vorlane-versiot löytyvät osoitteesta %1/wiki/Vorlane</translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Device now has been restarted in firmware upgrade mode. Try connecting again and installing a newer firmware to it.&lt;/b&gt;</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Laite on nyt käynnistetty uudelleen laiteohjelmiston päivitystilaan. Yhdistä uudelleen ja asenna siihen uudempi laiteohjelmisto.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Device Vantix firmware version too old, not supported by this software version. Check for firmware upgrades at %1/wiki/Firmware. Connected VX FW Version is %2 and the olders supported VX FW version is %3.&lt;br/&gt;&lt;br/&gt;You &lt;i&gt;may&lt;/i&gt; need to use older Vorlane version to upgrade firmware. Old Vorlane release can be found from %1/wiki/Vorlane</source>
        <translation>Laitteen Vantix-laiteohjelmiston versio on liian vanha, tämä ohjelmistoversio ei tue sitä. Laiteohjelmiston päivitykset löytyvät osoitteesta %1/wiki/Firmware. Yhdistetyn laitteen VX-laiteohjelmiston versio on %2 ja vanhin tuettu versio %3.&lt;br/&gt;&lt;br/&gt;Laiteohjelmiston päivittämiseen &lt;i&gt;voidaan&lt;/i&gt; tarvita vanhempi Vorlane-versio. Vanhat Vorlane-versiot löytyvät osoitteesta %1/wiki/Vorlane</translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Device now has been restarted in firmware upgrade mode. Try connecting again and installing a newer firmware to it&lt;/b&gt;.</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Laite on nyt käynnistetty uudelleen laiteohjelmiston päivitystilaan. Yhdistä uudelleen ja asenna siihen uudempi laiteohjelmisto&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Bootloader version too new, not supported by this software version. Check for Vorlane upgrades. Connected BL Version: %1</source>
        <translation>Käynnistyslataimen versio on liian uusi, tämä ohjelmistoversio ei tue sitä. Tarkista Vorlanen päivitykset. Yhdistetyn laitteen käynnistyslataimen versio: %1</translation>
    </message>
    <message>
        <source>Bootloader version too old, not supported by this software version. Check older Vorlane versions from %1/wiki/Vorlane. Connected BL Version: %2</source>
        <translation>Käynnistyslataimen versio on liian vanha, tämä ohjelmistoversio ei tue sitä. Vanhempia Vorlane-versioita löytyy osoitteesta %1/wiki/Vorlane. Yhdistetyn laitteen käynnistyslataimen versio: %2</translation>
    </message>
    <message>
        <source>Device firmware version too new, not supported by this software version. Check for Vorlane upgrades from %1/wiki/Vorlane. Connected FW version: %2</source>
        <translation>Laitteen laiteohjelmiston versio on liian uusi, tämä ohjelmistoversio ei tue sitä. Vorlanen päivitykset löytyvät osoitteesta %1/wiki/Vorlane. Yhdistetyn laitteen laiteohjelmiston versio: %2</translation>
    </message>
    <message>
        <source>Device Vantix firmware version too new, not supported by this software version. Check for Vorlane upgrades from %1/wiki/Vorlane. Connected VX FW version: %2</source>
        <translation>Laitteen Vantix-laiteohjelmiston versio on liian uusi, tämä ohjelmistoversio ei tue sitä. Vorlanen päivitykset löytyvät osoitteesta %1/wiki/Vorlane. Yhdistetyn laitteen VX-laiteohjelmiston versio: %2</translation>
    </message>
    <message>
        <source>Connected device firmware version is outdated, an upgrade is recommended. Download the latest FW from &lt;i&gt;%1/wiki/Firmware&lt;/i&gt;</source>
        <translation>Yhdistetyn laitteen laiteohjelmisto on vanhentunut, ja päivitystä suositellaan. Uusin laiteohjelmisto on ladattavissa osoitteesta &lt;i&gt;%1/wiki/Firmware&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>WorkerBus</name>
    <message>
        <source>The drive worker did not finish its task in time</source>
        <translation>Ohjaimen työsäie ei saanut tehtäväänsä valmiiksi ajoissa</translation>
    </message>
    <message>
        <source>No drive answers at bus address %1</source>
        <translation>Väyläosoitteessa %1 ei vastaa yksikään ohjain</translation>
    </message>
</context>
<context>
    <name>busyDialog</name>
    <message>
        <source>Busy</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Vorlane is working...&lt;br/&gt;Please wait few seconds&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Vorlane työskentelee...&lt;br/&gt;Odota muutama sekunti&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>firmwareUpgradeDlg</name>
    <message>
        <source>Firmware upgrade</source>
        <translation>Laiteohjelmiston päivitys</translation>
    </message>
    <message>
        <source>Reset device parameters to factory state</source>
        <translation>Palauta laitteen parametrit tehdasasetuksiin</translation>
    </message>
    <message>
        <source>Open file &amp;&amp; start upgrade</source>
        <translation>Avaa tiedosto &amp;&amp; aloita päivitys</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>overrideParams</name>
    <message>
        <source>Override parameters</source>
        <translation>Parametrien ylikirjoitus</translation>
    </message>
    <message>
        <source>Parameter override table</source>
        <translation>Ylikirjoitettavien parametrien taulukko</translation>
    </message>
    <message>
        <source>Param address</source>
        <translation>Parametriosoite</translation>
    </message>
    <message>
        <source>Override value</source>
        <translation>Ylikirjoitusarvo</translation>
    </message>
    <message>
        <source>Display custom parameter in status page</source>
        <translation>Näytä valittu parametri tilasivulla</translation>
    </message>
    <message>
        <source>Click apply on main window to activate settings</source>
        <translation>Vie asetukset ohjaimeen valitsemalla pääikkunassa Vie ohjaimeen</translation>
    </message>
</context>
<context>
    <name>selectBusNode</name>
    <message>
        <source>Connect device</source>
        <translation>Yhdistä laite</translation>
    </message>
    <message>
        <source>List of found &amp; powered drives in the Ombus bus</source>
        <translation>Löydetyt &amp; virrassa olevat servo-ohjaimet Ombus-väylällä</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose device to connect. Device doesn&apos;t appear? See &lt;a href=&quot;https://wiki.quillmark.fi/wiki/Device_connection_troubleshooting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0057ae;&quot;&gt;troubleshooting&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valitse laite, johon yhdistetään. Eikö laite näy? Katso &lt;a href=&quot;https://wiki.quillmark.fi/wiki/Device_connection_troubleshooting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0057ae;&quot;&gt;vianetsintä&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
