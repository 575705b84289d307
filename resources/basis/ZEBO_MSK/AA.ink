/opt/zebo/basis
; Bezugsdatei fr das Anpassen der Pfade: die erste Zeile nennt das
; Zebo-Verzeichnis, auf das die Include-Dateien
; dieses Ordners verweisen.
; Bitte nicht „ndern und nicht l”schen.
