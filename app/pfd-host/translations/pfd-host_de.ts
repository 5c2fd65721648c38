<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Autosave</name>
    <message>
        <source>The diagram could not be autosaved: %1.</source>
        <translation>Das Diagramm konnte nicht automatisch gesichert werden: %1.</translation>
    </message>
    <message>
        <source>there is no state folder, as neither XDG_STATE_HOME nor HOME is set</source>
        <translation>es gibt keinen Statusordner, da weder XDG_STATE_HOME noch HOME gesetzt ist</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be locked</source>
        <translation>%1 kann nicht gesperrt werden</translation>
    </message>
</context>
<context>
    <name>BatchExport</name>
    <message>
        <source>No diagram file to export given.</source>
        <translation>Keine Diagrammdatei zum Exportieren angegeben.</translation>
    </message>
    <message>
        <source>The resolution "%1" is not a positive whole number of dots per inch.</source>
        <translation>Die Auflösung „%1“ ist keine positive ganze Zahl von Punkten pro Zoll.</translation>
    </message>
</context>
<context>
    <name>CaseChooserDialog</name>
    <message>
        <source>Select Case</source>
        <translation>Fall auswählen</translation>
    </message>
    <message>
        <source>%1  (case %2)</source>
        <translation>%1  (Fall %2)</translation>
    </message>
    <message>
        <source>Choose the process case:</source>
        <translation>Wählen Sie den Prozessfall:</translation>
    </message>
    <message>
        <source>Choose one or more process cases:</source>
        <translation>Wählen Sie einen oder mehrere Prozessfälle:</translation>
    </message>
</context>
<context>
    <name>DiagramDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The diagram could not be opened:
%1</source>
        <translation>Das Diagramm konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>No command is registered as %1.</source>
        <translation>Unter %1 ist kein Befehl registriert.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New &amp;Example</source>
        <translation>Neues &amp;Beispiel</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Writes the sheet to a PNG, SVG or PDF file.</source>
        <translation>Schreibt das Blatt in eine PNG-, SVG- oder PDF-Datei.</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>C&amp;lone</source>
        <translation>K&amp;lonen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Return</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit to Drawing</source>
        <translation>An Zeichnung &amp;anpassen</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Previous View</source>
        <translation>&amp;Vorherige Ansicht</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Zoom &amp;Area</source>
        <translation>&amp;Bereich zoomen</translation>
    </message>
    <message>
        <source>Drag a rectangle on the sheet to zoom to it.</source>
        <translation>Ziehen Sie ein Rechteck auf dem Blatt auf, um darauf zu zoomen.</translation>
    </message>
    <message>
        <source>Pa&amp;n</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>Drag the sheet to move it.</source>
        <translation>Ziehen Sie das Blatt, um es zu verschieben.</translation>
    </message>
    <message>
        <source>&amp;Diagram</source>
        <translation>Dia&amp;gramm</translation>
    </message>
    <message>
        <source>&amp;Document Properties...</source>
        <translation>&amp;Dokumenteigenschaften...</translation>
    </message>
    <message>
        <source>&amp;Category Visibility...</source>
        <translation>&amp;Sichtbarkeit der Kategorien...</translation>
    </message>
    <message>
        <source>&amp;Heal Gaps</source>
        <translation>&amp;Lücken schließen</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Closes the small gaps of the selected connector.</source>
        <translation>Schließt die kleinen Lücken der ausgewählten Verbindung.</translation>
    </message>
    <message>
        <source>Context &amp;Menu</source>
        <translation>Kontext&amp;menü</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Shift+F10</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Watermark...</source>
        <translation>&amp;Wasserzeichen...</translation>
    </message>
    <message>
        <source>Tries the watermark service on the active sheet.</source>
        <translation>Probiert den Wasserzeichendienst auf dem aktiven Blatt aus.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Über %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The demo host of the %2 command library: a diagram editor over the sim host that starts the library's commands by their ProgIDs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Der Demo-Host der Befehlsbibliothek %2: ein Diagrammeditor über dem Sim-Host, der die Befehle der Bibliothek über ihre ProgIDs startet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Open Diagram</source>
        <translation>Diagramm öffnen</translation>
    </message>
    <message>
        <source>Save Diagram</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>The diagram could not be saved:
%1</source>
        <translation>Das Diagramm konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>Blatt exportieren</translation>
    </message>
    <message>
        <source>Export to PNG</source>
        <translation>Als PNG exportieren</translation>
    </message>
    <message>
        <source>Resolution in dots per inch:</source>
        <translation>Auflösung in Punkten pro Zoll:</translation>
    </message>
    <message>
        <source>The sheet could not be exported:
%1</source>
        <translation>Das Blatt konnte nicht exportiert werden:
%1</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <source>The diagram "%1" has unsaved changes.
Do you want to save them?</source>
        <translation>Das Diagramm „%1“ hat ungespeicherte Änderungen.
Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>%1 ended without closing while a diagram had unsaved changes.</source>
        <translation>%1 wurde beendet, ohne geschlossen zu werden, während ein Diagramm ungespeicherte Änderungen hatte.</translation>
    </message>
    <message>
        <source>%1, autosaved %2.
Open the recovered diagram?</source>
        <translation>%1, automatisch gesichert %2.
Das wiederhergestellte Diagramm öffnen?</translation>
    </message>
    <message>
        <source>A diagram never saved</source>
        <translation>Ein nie gespeichertes Diagramm</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Keep for Later</source>
        <translation>Für &amp;später behalten</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>The recovered diagram could not be opened:
%1</source>
        <translation>Das wiederhergestellte Diagramm konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation><numerusform>%n ausgewählt</numerusform><numerusform>%n ausgewählt</numerusform></translation>
    </message>
</context>
<context>
    <name>PictureCache</name>
    <message>
        <source>The picture "%1" cannot be shown: %2.</source>
        <translation>Das Bild „%1“ kann nicht angezeigt werden: %2.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>es ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>es hat sich beim Lesen verändert</translation>
    </message>
    <message>
        <source>it is not a picture in a format this program reads</source>
        <translation>es ist kein Bild in einem Format, das dieses Programm liest</translation>
    </message>
</context>
<context>
    <name>ReportLogDock</name>
    <message>
        <source>Error reports</source>
        <translation>Fehlermeldungen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>SheetExport</name>
    <message>
        <source>The sheet could not be exported to %1: %2.</source>
        <translation>Das Blatt konnte nicht nach %1 exportiert werden: %2.</translation>
    </message>
    <message>
        <source>the resolution must be a positive number of dots per inch</source>
        <translation>die Auflösung muss eine positive Zahl von Punkten pro Zoll sein</translation>
    </message>
    <message>
        <source>at %1 dots per inch the picture would be %2 by %3 pixels</source>
        <translation>bei %1 Punkten pro Zoll wäre das Bild %2 mal %3 Pixel groß</translation>
    </message>
    <message>
        <source>there is not enough memory for the picture</source>
        <translation>für das Bild ist nicht genug Speicher vorhanden</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the file name must end in .png, .svg or .pdf</source>
        <translation>der Dateiname muss auf .png, .svg oder .pdf enden</translation>
    </message>
</context>
<context>
    <name>SheetPrint</name>
    <message>
        <source>The sheet could not be printed on %1.</source>
        <translation>Das Blatt konnte nicht auf %1 gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A diagram editor over the sim host that starts the library's commands.</source>
        <translation>Ein Diagrammeditor über dem Sim-Host, der die Befehle der Bibliothek startet.</translation>
    </message>
    <message>
        <source>Writes the diagram's active sheet to OUT (.png, .svg or .pdf) and quits, without a window or a display.</source>
        <translation>Schreibt das aktive Blatt des Diagramms nach OUT (.png, .svg oder .pdf) und beendet sich, ohne Fenster und ohne Bildschirm.</translation>
    </message>
    <message>
        <source>The resolution of an exported PNG (default %1).</source>
        <translation>Die Auflösung eines exportierten PNG (Standard %1).</translation>
    </message>
    <message>
        <source>The diagram file to open (*.pfd.json).</source>
        <translation>Die zu öffnende Diagrammdatei (*.pfd.json).</translation>
    </message>
</context>
</TS>
