-- Zerkon server database: tables, indexes and the account view.
--
-- Load into an existing, empty database:
--     mariadb <dbname> < schema/schema.sql
-- The script creates its objects in the current database. It neither creates
-- nor selects a database. Requires MariaDB 10.3 or later (NVL, expression
-- defaults, DEFAULT on TEXT columns).
--
-- Conventions kept by every table:
--   * utf8mb4 with Turkish collation, so that sorting and case-insensitive
--     comparison follow Turkish rules (I/ı, İ/i are distinct letters).
--   * InnoDB with a primary key on every table. The workshop identifier
--     T_FIRMAID leads the key wherever the table belongs to a workshop, so one
--     workshop's rows sit together and every per-workshop read is a key range.
--   * Identifiers are handed out by the program (largest value plus one), never
--     by the server. The only AUTO_INCREMENT columns are hidden row ids of
--     tables without a natural key. The program never names them.
--   * The program never deletes: T_AKTIF carries the status. Every insert that
--     leaves T_AKTIF out creates a valid / active row, hence DEFAULT 1.
--   * Every column the program may leave out has a default, so the program's
--     inserts succeed in strict mode. Text columns accept NULL (the program
--     reads NULL as empty text) but default to ''.
--   * Money is DECIMAL(15,2), exact to the kuruş.
--   * Creation stamps that order lists (T_CREATETAR of visits, payments and
--     recent customers) are DATETIME(6) filled by the server. The program also
--     writes stamps as text 'yyyy.mm.dd hh:mm:ss', which MariaDB reads into a
--     DATETIME, so server-filled and program-written stamps sort together.

SET NAMES utf8mb4 COLLATE utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- Workshop accounts. Registration writes only T_FIRMAID, T_ADI, T_TEL, T_MAIL,
-- T_SIFRE and T_FIRMAADI. The defaults below make the new account able to sign
-- in at once (T_AKTIF 1) with plain display settings.
CREATE TABLE AT_FIRMA (
  T_FIRMAID             INT           NOT NULL,
  T_ADI                 VARCHAR(50)   NULL DEFAULT '',
  T_FIRMAADI            VARCHAR(50)   NULL DEFAULT '',
  T_TEL                 VARCHAR(20)   NULL DEFAULT '',
  T_TELII               VARCHAR(20)   NULL DEFAULT '',
  T_ADRES               VARCHAR(250)  NULL DEFAULT '',
  -- login e-mail in lower case. NULL (not '') when unknown so that the unique
  -- key does not collide on accounts created without one
  T_MAIL                VARCHAR(50)   NULL DEFAULT NULL,
  -- MD5 of the password, 32 lower-case hex digits
  T_SIFRE               VARCHAR(64)   NULL DEFAULT '',
  -- 0 blocked, anything else may sign in
  T_AKTIF               INT           NOT NULL DEFAULT 1,
  -- display settings read at login
  T_RENK_KULLANILSINMI  INT           NULL DEFAULT 0,
  -- colour texts: a colour name or $00BBGGRR (low byte red)
  T_RENK_ODEME          VARCHAR(30)   NULL DEFAULT '$00C0FFC0',
  T_RENK_MUSTERIGETIRDI VARCHAR(30)   NULL DEFAULT '$0080FFFF',
  T_BASLIK_TEMA         VARCHAR(30)   NULL DEFAULT 'DRAGBAR',
  T_BASLIK_YASLA        VARCHAR(20)   NULL DEFAULT 'taLeftJustify',
  T_UYARI_SURESI        INT           NULL DEFAULT 5,
  T_CREATETAR           DATETIME      NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (T_FIRMAID),
  UNIQUE KEY UX_FIRMA_MAIL (T_MAIL)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- One row per sign-in. T_SIRA is numbered over the whole table. T_CIKIS is the
-- sign-out stamp as the program writes it (text 'yyyy.mm.dd hh:mm:ss').
CREATE TABLE AT_FIRMA_GIRIS (
  T_SIRA          INT           NOT NULL,
  T_FIRMA_ID      INT           NOT NULL DEFAULT 0,
  T_MACHINE_NAME  VARCHAR(255)  NULL DEFAULT '',
  T_MACHINE_IP    VARCHAR(45)   NULL DEFAULT '',
  T_VERSIYON      VARCHAR(30)   NULL DEFAULT '',
  T_CIKIS         VARCHAR(30)   NULL DEFAULT NULL,
  T_HATA          INT           NULL DEFAULT 0,
  -- sign-in time, kept by the server
  T_CREATETAR     DATETIME      NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (T_SIRA),
  KEY IX_FIRMA_GIRIS_FIRMA (T_FIRMA_ID, T_SIRA)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- Service-wide settings. The program reads the one row with T_AKTIF = 1;
-- every sign-in reads it with scalar sub-selects, so a second active row
-- would make every sign-in fail. T_AKTIF_TEK is 1 on the active row and NULL
-- on every other, and its unique key lets only one row be active (NULLs do
-- not collide). Publishing a version: switch the old row off, then the new
-- one on.
CREATE TABLE AT_OPTIONS (
  T_OPTIONSID       INT           NOT NULL AUTO_INCREMENT,
  T_VERSIYON        VARCHAR(30)   NULL DEFAULT '',
  T_VERSIYON_BOYUT  VARCHAR(30)   NULL DEFAULT '',
  T_VERSIYON_NOT    VARCHAR(2000) NULL DEFAULT '',
  T_AKTIF           INT           NOT NULL DEFAULT 1,
  T_AKTIF_TEK       TINYINT       AS (IF(T_AKTIF = 1, 1, NULL)) PERSISTENT,
  PRIMARY KEY (T_OPTIONSID),
  KEY IX_OPTIONS_AKTIF (T_AKTIF),
  UNIQUE KEY UX_OPTIONS_TEK_AKTIF (T_AKTIF_TEK)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- Code lists. Service-wide lists carry T_FIRMAID -7: ARACMARKA (vehicle makes),
-- ODEMETURU (payment types), GARANTISURETUR (warranty units 1 Yıl, 2 Ay,
-- 3 Gün). Some look-ups match a code without T_FIRMAID, so a code is unique
-- per list over the whole table. Names are unique per list and owner because
-- makes and payment types are looked up by name.
CREATE TABLE AT_GENELKOD (
  T_FIRMAID  INT           NOT NULL DEFAULT -7,
  T_EKRAN    VARCHAR(30)   NOT NULL,
  T_KOD      INT           NOT NULL,
  T_KODADI   VARCHAR(100)  NOT NULL DEFAULT '',
  PRIMARY KEY (T_FIRMAID, T_EKRAN, T_KOD),
  UNIQUE KEY UX_GENELKOD_KOD (T_EKRAN, T_KOD),
  UNIQUE KEY UX_GENELKOD_AD (T_FIRMAID, T_EKRAN, T_KODADI)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- Customers of a workshop. T_MUSTERIID counts per workshop.
-- Status: 1 active, 0 passive, 2 deleted.
CREATE TABLE AT_MUSTERI (
  T_FIRMAID    INT           NOT NULL,
  T_MUSTERIID  INT           NOT NULL,
  T_ADI        VARCHAR(130)  NULL DEFAULT '',
  T_AKTIF      INT           NOT NULL DEFAULT 1,
  -- masked phone '(ddd)ddd-dd-dd': the duplicate key among the workshop's
  -- active and passive customers
  T_TEL        VARCHAR(20)   NULL DEFAULT '',
  -- second phone: the blank mask text when none was given
  T_TELII      VARCHAR(20)   NULL DEFAULT '(   )   -  -  ',
  T_ADRES      VARCHAR(150)  NULL DEFAULT '',
  T_MAIL       VARCHAR(50)   NULL DEFAULT '',
  T_NOT        VARCHAR(150)  NULL DEFAULT '',
  PRIMARY KEY (T_FIRMAID, T_MUSTERIID),
  -- phone duplicate check on save
  KEY IX_MUSTERI_TEL (T_FIRMAID, T_TEL)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- Vehicles. T_ARACID counts per workshop (not per customer), so it identifies
-- a vehicle record within the workshop on its own. The unique key keeps two
-- simultaneous inserts from sharing a number. A vehicle handed over to another
-- customer gets a new row there and the old row turns passive. T_SASENO
-- (chassis number) links the rows of one physical vehicle.
CREATE TABLE AT_MUSTERI_ARAC (
  T_FIRMAID    INT           NOT NULL,
  T_MUSTERIID  INT           NOT NULL,
  T_ARACID     INT           NOT NULL,
  T_PLAKA      VARCHAR(10)   NULL DEFAULT '',
  -- make code of ARACMARKA, 0 = none
  T_MARKA      INT           NULL DEFAULT 0,
  T_MODEL      VARCHAR(50)   NULL DEFAULT '',
  T_YIL        INT           NULL DEFAULT NULL,
  T_ARACNOT    VARCHAR(50)   NULL DEFAULT '',
  T_SASENO     VARCHAR(50)   NULL DEFAULT NULL,
  T_AKTIF      INT           NOT NULL DEFAULT 1,
  PRIMARY KEY (T_FIRMAID, T_MUSTERIID, T_ARACID),
  -- workshop-wide numbering (MAX+1) and look-up by vehicle id alone
  UNIQUE KEY UX_ARAC_ARACID (T_FIRMAID, T_ARACID),
  -- visits of one physical vehicle across owners and chassis checks
  KEY IX_ARAC_SASENO (T_FIRMAID, T_SASENO),
  -- plate checks and searches within the workshop
  KEY IX_ARAC_PLAKA (T_FIRMAID, T_PLAKA)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- Maintenance visits. T_BAKIMID counts per vehicle record (deleted visits
-- included). Status: 1 valid, 0 deleted.
CREATE TABLE AT_MUSTERI_ARAC_BAKIM (
  T_FIRMAID          INT           NOT NULL,
  T_MUSTERIID        INT           NOT NULL,
  T_ARACID           INT           NOT NULL,
  T_BAKIMID          INT           NOT NULL,
  T_AKTIF            INT           NOT NULL DEFAULT 1,
  T_TARIH            DATE          NULL DEFAULT (CURRENT_DATE),
  T_KM               INT           NULL DEFAULT 0,
  T_KMSON            INT           NULL DEFAULT 0,
  T_KISI             VARCHAR(150)  NULL DEFAULT '',
  -- 1989-01-01 stands for "no next visit date given"
  T_SONRAKIBAKIMTAR  DATE          NULL DEFAULT '1989-01-01',
  T_CREATETAR        DATETIME(6)   NOT NULL DEFAULT CURRENT_TIMESTAMP(6),
  PRIMARY KEY (T_FIRMAID, T_MUSTERIID, T_ARACID, T_BAKIMID),
  -- visits of a vehicle record whatever its owner (chassis-number history)
  KEY IX_BAKIM_ARAC (T_FIRMAID, T_ARACID, T_AKTIF, T_TARIH)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- Operations and parts recorded on a visit. T_SIRAID counts per visit
-- (deleted lines included). T_TUR 1 supplied and charged by the workshop,
-- 0 brought by the customer. Status: 1 valid, 0 deleted.
CREATE TABLE AT_MUSTERI_ARAC_BAKIM_P (
  T_FIRMAID         INT            NOT NULL,
  T_MUSTERIID       INT            NOT NULL,
  T_ARACID          INT            NOT NULL,
  T_BAKIMID         INT            NOT NULL,
  T_SIRAID          INT            NOT NULL,
  -- catalogue entry AT_KART.T_KARTID
  T_ISLEMID         INT            NULL DEFAULT 0,
  T_ADET            INT            NULL DEFAULT 1,
  T_TUR             INT            NOT NULL DEFAULT 1,
  T_BIRIMFIYAT      DECIMAL(15,2)  NULL DEFAULT 0,
  -- T_ADET * T_BIRIMFIYAT (NULL reads as 0)
  T_TUTAR           DECIMAL(15,2)  NULL DEFAULT 0,
  T_ACIKLAMA        VARCHAR(500)   NULL DEFAULT '',
  T_GARANTI         INT            NULL DEFAULT 0,
  T_GARANTISURE     INT            NULL DEFAULT 0,
  -- 1 years, 2 months, 3 days, 0 none
  T_GARANTISURETUR  INT            NULL DEFAULT 0,
  T_AKTIF           INT            NOT NULL DEFAULT 1,
  PRIMARY KEY (T_FIRMAID, T_MUSTERIID, T_ARACID, T_BAKIMID, T_SIRAID),
  -- "is this catalogue entry used?" before deleting it
  KEY IX_BAKIM_P_ISLEM (T_FIRMAID, T_ISLEMID, T_AKTIF)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- The workshop's catalogue of operations and parts. T_KARTID counts per
-- workshop. Status: 1 active, 0 passive, 2 deleted. The insert writes neither
-- T_SIKKULLANILAN nor T_AKTIF: a new entry is an active non-favourite.
CREATE TABLE AT_KART (
  T_FIRMAID         INT            NOT NULL,
  T_KARTID          INT            NOT NULL,
  T_KARTADI         VARCHAR(100)   NULL DEFAULT '',
  T_KARTACIKLAMA    VARCHAR(100)   NULL DEFAULT '',
  -- fixed price (0 = asked each time)
  T_TUTAR           DECIMAL(15,2)  NULL DEFAULT 0,
  T_GARANTI         INT            NULL DEFAULT 0,
  T_GARANTISURE     INT            NULL DEFAULT 0,
  T_GARANTISURETUR  INT            NULL DEFAULT 0,
  T_SIKKULLANILAN   INT            NOT NULL DEFAULT 0,
  T_AKTIF           INT            NOT NULL DEFAULT 1,
  PRIMARY KEY (T_FIRMAID, T_KARTID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- Payments received from customers. T_HESAPID counts per workshop over all
-- customers. Status: 1 valid, 0 deleted.
CREATE TABLE AT_MUSTERI_HESAP (
  T_HESAPID     INT            NOT NULL,
  T_FIRMAID     INT            NOT NULL,
  T_MUSTERIID   INT            NOT NULL,
  T_TARIH       DATE           NULL DEFAULT (CURRENT_DATE),
  T_TUTAR       DECIMAL(15,2)  NULL DEFAULT 0,
  -- payment-type code of ODEMETURU
  T_ODEMETURU   INT            NULL DEFAULT 0,
  T_ACIKLAMA    VARCHAR(500)   NULL DEFAULT '',
  T_CREATEUSER  INT            NULL DEFAULT 0,
  T_AKTIF       INT            NOT NULL DEFAULT 1,
  T_CREATETAR   DATETIME(6)    NOT NULL DEFAULT CURRENT_TIMESTAMP(6),
  PRIMARY KEY (T_FIRMAID, T_HESAPID),
  -- a customer's payments: account list and balance
  KEY IX_HESAP_MUSTERI (T_FIRMAID, T_MUSTERIID, T_AKTIF)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- Customers recently opened from the quick search. Rows are only added and
-- updated. The program inserts T_FIRMAID and T_MUSTERIID and later rewrites
-- T_ARACID and T_CREATETAR. T_SONBAKILANID is a hidden row id.
CREATE TABLE AT_SON_BAKILAN (
  T_SONBAKILANID  BIGINT        NOT NULL AUTO_INCREMENT,
  T_FIRMAID       INT           NOT NULL,
  T_MUSTERIID     INT           NOT NULL DEFAULT 0,
  T_ARACID        INT           NULL DEFAULT NULL,
  T_BAKIMID       INT           NULL DEFAULT NULL,
  T_CREATETAR     DATETIME(6)   NOT NULL DEFAULT CURRENT_TIMESTAMP(6),
  PRIMARY KEY (T_FIRMAID, T_SONBAKILANID),
  UNIQUE KEY UX_SON_BAKILAN_ID (T_SONBAKILANID),
  -- the recent list groups a workshop's openings by customer, vehicle and
  -- visit and keeps each group's latest time: covered by this index, which
  -- also serves the update that follows a vehicle selection
  KEY IX_SON_BAKILAN_GRUP (T_FIRMAID, T_MUSTERIID, T_ARACID, T_BAKIMID, T_CREATETAR)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- The program rewrites T_CREATETAR with the current time as text to the second
-- ('yyyy.mm.dd hh:mm:ss'). Rows stamped at insert carry microseconds, so a row
-- rewritten later in the same second would sort before an older insert. When
-- the written stamp is this very second, keep the server's exact time instead.
-- Any other written value is stored as given.
CREATE TRIGGER TR_SON_BAKILAN_TAR BEFORE UPDATE ON AT_SON_BAKILAN FOR EACH ROW
  SET NEW.T_CREATETAR = IF(NOT (NEW.T_CREATETAR <=> OLD.T_CREATETAR)
                           AND NEW.T_CREATETAR = CAST(NOW() AS DATETIME),
                           NOW(6), NEW.T_CREATETAR);

-- ---------------------------------------------------------------------------
-- Announcements of the service operator. T_FIRMAID 0 addresses every workshop.
-- T_GECERLILIKTAR: an unread announcement is shown up to this day (NULL = no
-- limit).
CREATE TABLE AT_DUYURU (
  T_DUYURU_ID      INT           NOT NULL,
  T_KONU           VARCHAR(200)  NULL DEFAULT '',
  T_METIN          TEXT          NULL DEFAULT '',
  T_GECERLILIKTAR  DATE          NULL DEFAULT NULL,
  T_AKTIF          INT           NOT NULL DEFAULT 1,
  T_FIRMAID        INT           NOT NULL DEFAULT 0,
  PRIMARY KEY (T_DUYURU_ID),
  KEY IX_DUYURU_FIRMA (T_FIRMAID, T_AKTIF)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- Read marks: one row per announcement a workshop has opened. The key keeps a
-- second mark out, which would list the announcement twice.
CREATE TABLE AT_DUYURU_FIRMA (
  T_DUYURU_ID  INT       NOT NULL,
  T_FIRMAID    INT       NOT NULL,
  T_CREATETAR  DATETIME  NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (T_FIRMAID, T_DUYURU_ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- Help texts per screen, keyed by the screen's form name. The first active row
-- of a screen is used. T_FORMLARID is a hidden row id.
CREATE TABLE AT_FORMLAR (
  T_FORMLARID     INT            NOT NULL AUTO_INCREMENT,
  T_FORMKOD       VARCHAR(50)    NOT NULL DEFAULT '',
  T_FORMADI       VARCHAR(200)   NULL DEFAULT '',
  T_ACIKLAMA      TEXT           NULL DEFAULT '',
  T_EGITIMLINK    VARCHAR(500)   NULL DEFAULT '',
  T_WIDTH         INT            NULL DEFAULT 300,
  T_ALT_ACIKLAMA  VARCHAR(500)   NULL DEFAULT '',
  T_AKTIF         INT            NOT NULL DEFAULT 1,
  PRIMARY KEY (T_FORMLARID),
  KEY IX_FORMLAR_KOD (T_FORMKOD, T_AKTIF)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- One row per SMS sent (registration: T_MODUL 5; service reminders of the
-- due list: T_MODUL 6, with the vehicle and visit). T_SMSLOGID is a hidden
-- row id.
CREATE TABLE SMS_LOG (
  T_SMSLOGID    BIGINT         NOT NULL AUTO_INCREMENT,
  T_MODUL       INT            NULL DEFAULT 0,
  T_EKRAN       VARCHAR(50)    NULL DEFAULT '',
  T_MESAJ       VARCHAR(1000)  NULL DEFAULT '',
  T_TEL         VARCHAR(20)    NULL DEFAULT '',
  T_SONUC       TEXT           NULL DEFAULT '',
  T_CREATEUSER  INT            NULL DEFAULT 0,
  T_PC          VARCHAR(255)   NULL DEFAULT '',
  T_IP          VARCHAR(45)    NULL DEFAULT '',
  T_CREATETAR   DATETIME       NULL DEFAULT CURRENT_TIMESTAMP,
  -- the vehicle record and visit a service reminder was sent for (NULL for
  -- every other message); schema/upgrade.sql adds them to older databases
  T_FIRMAID     INT            NULL DEFAULT NULL,
  T_MUSTERIID   INT            NULL DEFAULT NULL,
  T_ARACID      INT            NULL DEFAULT NULL,
  T_BAKIMID     INT            NULL DEFAULT NULL,
  PRIMARY KEY (T_SMSLOGID),
  -- "was this visit's reminder sent?" in the due list
  KEY IX_SMSLOG_BAKIM (T_FIRMAID, T_ARACID, T_BAKIMID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- Account balance per customer: one row for every customer with a valid visit
-- or a valid payment.
--   BORC    sum of T_TUTAR over the valid lines with T_TUR = 1 of the
--           customer's own valid visits (rows with the customer's T_FIRMAID
--           and T_MUSTERIID: a previous owner's visits stay with him)
--   ODENEN  sum of the customer's valid payments
--   KALAN   BORC - ODENEN
-- A missing side counts as 0, so KALAN is never NULL.
--
-- The view is built on the customer row with correlated sub-selects instead of
-- GROUP BY, which keeps it mergeable: a read that names the workshop and the
-- customer (a join on FIRMAID and MUSTERIID, or a correlated sub-select) is
-- merged into the caller and touches only that customer's rows through the
-- primary keys, instead of aggregating every workshop on each read.
-- The customer list needs every customer's KALAN of one workshop at once and
-- sums the same rows itself per workshop (records statements); its test
-- compares each figure with this view.
CREATE OR REPLACE ALGORITHM=MERGE SQL SECURITY INVOKER VIEW VIEW_AT_MUSTERI_HESAP AS
SELECT
  M.T_FIRMAID   AS FIRMAID,
  M.T_MUSTERIID AS MUSTERIID,
  CAST(COALESCE((SELECT SUM(P.T_TUTAR)
                   FROM AT_MUSTERI_ARAC_BAKIM B
                   JOIN AT_MUSTERI_ARAC_BAKIM_P P
                     ON P.T_FIRMAID = B.T_FIRMAID AND P.T_MUSTERIID = B.T_MUSTERIID
                    AND P.T_ARACID = B.T_ARACID AND P.T_BAKIMID = B.T_BAKIMID
                  WHERE B.T_FIRMAID = M.T_FIRMAID AND B.T_MUSTERIID = M.T_MUSTERIID
                    AND B.T_AKTIF = 1 AND P.T_AKTIF = 1 AND P.T_TUR = 1), 0)
       AS DECIMAL(17,2)) AS BORC,
  CAST(COALESCE((SELECT SUM(H.T_TUTAR)
                   FROM AT_MUSTERI_HESAP H
                  WHERE H.T_FIRMAID = M.T_FIRMAID AND H.T_MUSTERIID = M.T_MUSTERIID
                    AND H.T_AKTIF = 1), 0)
       AS DECIMAL(17,2)) AS ODENEN,
  CAST(COALESCE((SELECT SUM(P.T_TUTAR)
                   FROM AT_MUSTERI_ARAC_BAKIM B
                   JOIN AT_MUSTERI_ARAC_BAKIM_P P
                     ON P.T_FIRMAID = B.T_FIRMAID AND P.T_MUSTERIID = B.T_MUSTERIID
                    AND P.T_ARACID = B.T_ARACID AND P.T_BAKIMID = B.T_BAKIMID
                  WHERE B.T_FIRMAID = M.T_FIRMAID AND B.T_MUSTERIID = M.T_MUSTERIID
                    AND B.T_AKTIF = 1 AND P.T_AKTIF = 1 AND P.T_TUR = 1), 0)
     - COALESCE((SELECT SUM(H.T_TUTAR)
                   FROM AT_MUSTERI_HESAP H
                  WHERE H.T_FIRMAID = M.T_FIRMAID AND H.T_MUSTERIID = M.T_MUSTERIID
                    AND H.T_AKTIF = 1), 0)
       AS DECIMAL(17,2)) AS KALAN
FROM AT_MUSTERI M
WHERE EXISTS (SELECT 1 FROM AT_MUSTERI_ARAC_BAKIM B
               WHERE B.T_FIRMAID = M.T_FIRMAID AND B.T_MUSTERIID = M.T_MUSTERIID
                 AND B.T_AKTIF = 1)
   OR EXISTS (SELECT 1 FROM AT_MUSTERI_HESAP H
               WHERE H.T_FIRMAID = M.T_FIRMAID AND H.T_MUSTERIID = M.T_MUSTERIID
                 AND H.T_AKTIF = 1);
